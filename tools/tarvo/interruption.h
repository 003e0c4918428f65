#pragma once

#include <atomic>

namespace tarvo::tool {

// Makes Ctrl-C (SIGINT) and SIGTERM set the returned flag instead of ending the program, so a
// live command can stop reading and still finish its work.
const std::atomic<bool>& StopOnInterrupt();

}  // namespace tarvo::tool
