#pragma once

#include <string>

#include "tarvo/platform/system_error.h"
#include "tarvo/serial/tty_new.h"

namespace tarvo::serial {

/// One line naming the device and why it could not be opened, in words a user can act on:
/// "cannot open /dev/ttyUSB0: no such device".
std::string DescribeOpenFailure(const std::string& device, const platform::SystemError& error);

/// Why the port's last open of `device` failed, or that it is open already, as one such line.
std::string DescribeOpenFailure(const CTTYnew& port, const std::string& device);

}  // namespace tarvo::serial
