/*
 * Closes the file at destruction and records failures for LastError().
 */
#include "tarvo/platform/read_only_file.h"

namespace platform {

ReadOnlyFile::~ReadOnlyFile() {
  Close();
}

bool ReadOnlyFile::Fail(const char* call, int number) {
  error_ = SystemError{call, number};
  return false;
}

}  // namespace platform
