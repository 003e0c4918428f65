#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace tarvo::tool {

// A bash completion script for the program `app` describes: its subcommands, and for each its
// options, which of them take a value, and whether it takes files. Made from the options
// themselves, so that a subcommand or option added to the program completes without more work.
// A value completes as a file name unless the option reads a number.
std::string BashCompletionScript(const CLI::App& app);

}  // namespace tarvo::tool
