#include "tools/tarvo/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "tarvo/version.h"
#include "tools/tarvo/bash_completion.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/output_file.h"

namespace tarvo::tool {
namespace {

// "tarvo" or "tarvo decode": whose command line the error is in.
std::string CommandPath(const CLI::App& app) {
  std::string path = app.get_name();
  for (const CLI::App* command : app.get_subcommands()) path += " " + command->get_name();
  return path;
}

// CLI11's message as one line, starting in lower case: "the following argument was not
// expected: --bogus".
std::string OneLine(std::string message) {
  for (char& c : message)
    if (c == '\n' || c == '\r') c = ' ';
  while (!message.empty() && message.back() == ' ') message.pop_back();
  if (message.size() > 1 && std::isupper(static_cast<unsigned char>(message[0])) &&
      std::islower(static_cast<unsigned char>(message[1])))
    message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
  return message;
}

// The first word that is no option: the subcommand asked for, or empty when none is.
std::string FirstWord(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--") return i + 1 < argc ? argv[i + 1] : "";
    if (argument.empty() || argument[0] != '-') return argument;
  }
  return {};
}

bool AsksForHelpOrVersion(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "-h" || argument == "--help" || argument == "--version") return true;
  }
  return false;
}

// "decode, monitor, ... or simulate": the subcommands in alphabetical order.
std::string SubcommandNames(CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* command : app.get_subcommands([](CLI::App*) { return true; }))
    names.push_back(command->get_name());
  std::sort(names.begin(), names.end());
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i)
    list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  return list;
}

int UsageError(const std::string& who, const std::string& what) {
  std::cerr << who << ": " << what << " (run '" << who << " --help')\n";
  return kExitUsage;
}

// The exit status once standard output has been flushed: what a command printed but could not
// write makes it fail, with the reason.
int AfterWritingOutput(int status, const std::string& who) {
  if (status != kExitSuccess) return status;
  return OutputWatch(std::cout, std::cerr, who).Finish() ? status : kExitFailure;
}

}  // namespace

int RunTarvo(int argc, const char* const* argv) {
  CLI::App app{"Tarvo: GNSS survey receiver, radio modem and NMEA 0183 tool", "tarvo"};
  app.set_version_flag("--version", std::string("tarvo ") + TARVO_VERSION_STRING,
                       "Print the version and exit");
  app.require_subcommand(0, 1);
  int exit_status = kExitSuccess;
  AddDecodeCommand(app, exit_status);
  AddMonitorCommand(app, exit_status);
  AddRadioCommand(app, exit_status);
  AddNtripCommand(app, exit_status);
  AddRtcmCommand(app, exit_status);
  AddSimulateCommand(app, exit_status);
  AddReplayCommand(app, exit_status);
  AddRecordCommand(app, exit_status);
  AddPortsCommand(app, exit_status);
  AddStatusCommand(app, exit_status);
  AddSkyCommand(app, exit_status);
  AddTrackCommand(app, exit_status);

  // The build makes the installed bash completion from these options: not shown in --help.
  if (argc == 2 && std::string(argv[1]) == "--bash-completion") {
    std::cout << BashCompletionScript(app);
    return AfterWritingOutput(kExitSuccess, "tarvo");
  }

  // CLI11 would call a stray word an unexpected argument, or ask for a subcommand: the
  // subcommand asked for is named instead.
  const std::string command = FirstWord(argc, argv);
  const auto named = [&](CLI::App* subcommand) { return subcommand->check_name(command); };
  if (!command.empty() && app.get_subcommands(named).empty())
    return UsageError("tarvo", "unknown command '" + command + "'");
  if (command.empty() && !AsksForHelpOrVersion(argc, argv))
    return UsageError("tarvo", "no command given: " + SubcommandNames(app));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version end the parse as "errors" of status 0: CLI11 prints them.
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
      return AfterWritingOutput(app.exit(error), CommandPath(app));
    return UsageError(CommandPath(app), OneLine(error.what()));
  } catch (const std::exception& error) {
    std::cerr << CommandPath(app) << ": " << OneLine(error.what()) << "\n";
    return kExitFailure;
  }
  return AfterWritingOutput(exit_status, CommandPath(app));
}

}  // namespace tarvo::tool
