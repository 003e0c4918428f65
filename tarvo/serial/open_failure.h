#pragma once

#include <string>

#include "tarvo/platform/system_error.h"

namespace tarvo::serial {

/// One line naming the device and why it could not be opened, in words a user can act on:
/// "cannot open /dev/ttyUSB0: no such device".
std::string DescribeOpenFailure(const std::string& device, const platform::SystemError& error);

}  // namespace tarvo::serial
