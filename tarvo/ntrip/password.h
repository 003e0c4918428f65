#pragma once

#include <optional>
#include <string>

namespace tarvo::ntrip {

/// The environment variable the caster password is read from.
inline constexpr const char* kPasswordVariable = "TARVO_NTRIP_PASSWORD";

/// The caster password, or why there is none. A password never travels on a command line,
/// where other users of the machine can read it; nothing here prints it.
struct PasswordSource {
  std::optional<std::string> password;  ///< the password (perhaps empty); none when refused
  std::string refusal;                  ///< why there is none; never contains the password
};

/// From the file when one is named (its first line; refused when group or others may read or
/// write it, when it is not a regular file, or when its first line is empty), else from
/// TARVO_NTRIP_PASSWORD; an empty password when the variable is not set.
PasswordSource ReadPassword(const std::string& file);

}  // namespace tarvo::ntrip
