#pragma once

#include <string>

#include "tarvo/platform/system_error.h"

namespace platform {

/// The folder for temporary files, ending with a path separator: on POSIX $TMPDIR when set,
/// else /tmp; on Windows the system's temporary folder (%TMP%, else %TEMP%, ...).
std::string TempFolder();

/// Deletes the file; false (with the failure in *error when given) when it could not.
bool RemoveFile(const std::string& path, SystemError* error = nullptr);

}  // namespace platform
