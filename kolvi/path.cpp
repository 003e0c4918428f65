/*
 * Finds a file's folder, answering null before FolderOf is called.
 */
#include "kolvi/path.h"

#include "tarvo/platform/paths.h"

std::string strGetPath(const char* path) {
  return path ? platform::FolderOf(path) : std::string();
}
