#pragma once

#include <atomic>

namespace tarvo::tool {

// Sets up Ctrl-C (SIGINT) and SIGTERM to ask the program to stop, and returns the flag they
// set, for a command that runs until stopped and then ends cleanly.
const std::atomic<bool>& StopOnInterrupt();

}  // namespace tarvo::tool
