#pragma once

#include <CLI/CLI.hpp>

namespace tarvo::tool {

// Each subcommand adds itself to the program's options; the callback it registers runs it
// and sets the program's exit status.
void AddDecodeCommand(CLI::App& app, int& exit_status);
void AddMonitorCommand(CLI::App& app, int& exit_status);
void AddRadioCommand(CLI::App& app, int& exit_status);
void AddNtripCommand(CLI::App& app, int& exit_status);
void AddRtcmCommand(CLI::App& app, int& exit_status);
void AddSimulateCommand(CLI::App& app, int& exit_status);
void AddReplayCommand(CLI::App& app, int& exit_status);
void AddRecordCommand(CLI::App& app, int& exit_status);
void AddPortsCommand(CLI::App& app, int& exit_status);
void AddStatusCommand(CLI::App& app, int& exit_status);
void AddSkyCommand(CLI::App& app, int& exit_status);
void AddTrackCommand(CLI::App& app, int& exit_status);

}  // namespace tarvo::tool
