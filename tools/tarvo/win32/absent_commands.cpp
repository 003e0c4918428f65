// The subcommands the Windows build leaves out register nothing: ntrip needs OpenSSL, status
// ncurses, and simulate, replay and record pseudo-terminals.
#include "tools/tarvo/commands.h"

namespace tarvo::tool {

void AddNtripCommand(CLI::App&, int&) {}
void AddStatusCommand(CLI::App&, int&) {}
void AddSimulateCommand(CLI::App&, int&) {}
void AddReplayCommand(CLI::App&, int&) {}
void AddRecordCommand(CLI::App&, int&) {}

}  // namespace tarvo::tool
