#include "tools/tarvo/output_file.h"

#include <fstream>

namespace tarvo::tool {

bool WriteOutput(const std::string& path, std::ostream& out, std::ostream& err,
                 const std::string& who, const std::function<void(std::ostream&)>& write) {
  if (path.empty() || path == "-") {
    write(out);
    out.flush();
    return static_cast<bool>(out);
  }
  std::ofstream file(path, std::ios::binary);
  if (file) write(file);
  file.close();
  if (!file) err << who << ": cannot write " << path << "\n";
  return static_cast<bool>(file);
}

}  // namespace tarvo::tool
