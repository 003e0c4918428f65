// tarvo: decode NMEA 0183 logs, watch a receiver, work the radio modem, or simulate a receiver.

#include <CLI/CLI.hpp>

#include "tools/tarvo/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Tarvo: GNSS survey receiver, radio modem and NMEA 0183 tool", "tarvo"};
  app.require_subcommand(1);
  int exit_status = 0;
  tarvo::tool::AddDecodeCommand(app, exit_status);
  tarvo::tool::AddMonitorCommand(app, exit_status);
  tarvo::tool::AddRadioCommand(app, exit_status);
  tarvo::tool::AddRtcmCommand(app, exit_status);
  tarvo::tool::AddSimulateCommand(app, exit_status);
  CLI11_PARSE(app, argc, argv);
  return exit_status;
}
