#pragma once

#include <chrono>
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
  bool reconnect = false;  // wait for the device to come back after it goes away

  _DcdTx Connection() const;  // eight data bits, one stop bit
};

// With `required` false, --port may be left out (the device is then empty).
void AddPortOptions(CLI::App& command, PortOptions& options, bool required = true);
// --reconnect, for the subcommands that watch a receiver for as long as it lasts.
void AddReconnectOption(CLI::App& command, PortOptions& options);
// How long the device was away, for a person: "2.4 s".
std::string AbsenceText(std::chrono::steady_clock::duration absence);

}  // namespace tarvo::tool
