#pragma once

namespace tarvo::tool {

// The exit statuses of the tarvo program.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;  // the command ran and failed
inline constexpr int kExitUsage = 2;    // the command line asks for something the tool has not

// Runs the tarvo program on its arguments: parses them, runs the subcommand they name and
// returns the exit status. --help and --version print to standard output; a usage error is
// one line on standard error, "tarvo decode: ..." naming the subcommand when there is one.
int RunTarvo(int argc, const char* const* argv);

}  // namespace tarvo::tool
