#pragma once

#include <string>

/// The folder part of a file's path, without a trailing separator ("" for null).
std::string strGetPath(const char* path);
