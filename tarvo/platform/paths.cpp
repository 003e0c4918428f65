/*
 * Splits and joins paths purely as text, without asking the file system.
 */
#include "tarvo/platform/paths.h"

#include "tarvo/platform/internal/path_separator.h"

namespace platform {

std::string FolderOf(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 1 && IsPathSeparator(folder.back())) folder.pop_back();
  // end stops just past the last separator: for "/opt/app" it is 5, and the resize to 4 leaves
  // "/opt".
  std::size_t end = folder.size();
  while (end > 0 && !IsPathSeparator(folder[end - 1])) --end;
  if (end == 0) return ".";
  folder.resize(end - 1);
  while (!folder.empty() && IsPathSeparator(folder.back())) folder.pop_back();
  return folder;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder + PathSeparator() + name;
}

}  // namespace platform
