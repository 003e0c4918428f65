#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace tarvo::tool {

// Hands `write` standard output (`out`) when `path` is empty or "-", else the file at `path`.
// False when the output could not be written, said on `err` as "WHO: cannot write PATH".
bool WriteOutput(const std::string& path, std::ostream& out, std::ostream& err,
                 const std::string& who, const std::function<void(std::ostream&)>& write);

}  // namespace tarvo::tool
