/*
 * Turns a failed write into one message and a false result, for the caller's stream or a file
 * opened here. The reason is read from errno, so the check must follow the writes closely.
 */
#include "tools/tarvo/output_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>

namespace tarvo::tool {

OutputWatch::OutputWatch(std::ostream& out, std::ostream& err, std::string who, std::string name)
    : out_(out), err_(err), who_(std::move(who)), name_(std::move(name)) {}

bool OutputWatch::Good() {
  if (out_) return true;
  // Read before anything else can set it: the failed write left it.
  const int reason = errno;
  if (!reported_.exchange(true)) {
    err_ << who_ << ": cannot write " << name_
         << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << "\n";
  }
  return false;
}

bool OutputWatch::Finish() {
  if (out_) out_.flush();
  return Good();
}

bool WriteOutput(const std::string& path, std::ostream& out, std::ostream& err,
                 const std::string& who, const std::function<void(std::ostream&)>& write) {
  if (path.empty() || path == "-") {
    OutputWatch watch(out, err, who);
    write(out);
    return watch.Finish();
  }
  // Clears an older error, which would otherwise be given as the reason.
  errno = 0;
  std::ofstream file(path, std::ios::binary);
  OutputWatch watch(file, err, who, path);
  if (file) {
    write(file);
    // Closing flushes the buffer, so a disk that fills on the last bytes is still noticed by
    // Good().
    file.close();
  }
  return watch.Good();
}

}  // namespace tarvo::tool
