#pragma once

#include <string>

#include <CLI/CLI.hpp>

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

// With `required` false, --port may be left out (the device is then empty).
void AddPortOptions(CLI::App& command, PortOptions& options, bool required = true);

}  // namespace tarvo::tool
