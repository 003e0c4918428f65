#pragma once

namespace platform {

// The separator JoinPath puts between a folder and a name.
char PathSeparator();
// Whether the character separates the parts of a path on this platform.
bool IsPathSeparator(char character);

}  // namespace platform
