#pragma once

#include <fstream>
#include <istream>
#include <memory>
#include <string>

namespace tarvo::tool {

// What a command reads: standard input for "-", else the named file.
class InputSource {
 public:
  static constexpr const char* kStandardInput = "-";

  // Opens the input; Error tells why it could not be (a folder, a missing or unreadable file).
  explicit InputSource(const std::string& path);

  // Null when it could not be opened.
  std::istream* Stream() const { return stream_; }
  // "standard input" or the path.
  const std::string& Name() const { return name_; }
  // "data is a directory", "cannot open x.nmea: No such file or directory"; empty when open.
  const std::string& Error() const { return error_; }

 private:
  std::unique_ptr<std::ifstream> file_;
  std::istream* stream_ = nullptr;
  std::string name_;
  std::string error_;
};

}  // namespace tarvo::tool
