#pragma once

#include <string>

#include "tarvo/platform/system_error.h"

namespace platform {

/// The full path of the running program; "" (with the failure in *error when given) when the
/// system cannot tell it.
std::string ExecutablePath(SystemError* error = nullptr);

/// The folder part of a path, without a trailing separator: "/opt/app/bin/radio" gives
/// "/opt/app/bin", "/radio" gives "" (the root, to which JoinPath adds the separator back) and a
/// bare name gives ".".
std::string FolderOf(const std::string& path);

/// The folder and the name with one separator between them.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace platform
