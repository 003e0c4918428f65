#pragma once

// The far end of a serial line in a test: here a pseudo-terminal of the test's own.

#include "platform/support/pseudo_terminal.h"

namespace test_support {

using FarEnd = PseudoTerminal;

}  // namespace test_support
