#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "tarvo/platform/system_error.h"
#include "tarvo/serial/dcd_tx.h"

namespace tarvo::tool {

// The serial options the subcommands that open a port share.
struct PortOptions {
  std::string device;
  unsigned long baud = 9600;
  std::string parity = "none";  // none, even, odd, mark, space
  bool rts_cts = false;

  _DcdTx Connection() const;  // eight data bits, one stop bit
};

void AddPortOptions(CLI::App& command, PortOptions& options);

// One line naming the device and why it could not be opened.
std::string DescribeOpenFailure(const std::string& device, const platform::SystemError& error);

}  // namespace tarvo::tool
