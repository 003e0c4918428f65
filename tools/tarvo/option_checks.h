#pragma once

#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

namespace tarvo::tool {

// A number option that may not be negative (a duration, a wait), with a message that says so.
inline CLI::Validator NotNegative() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0') return "not a number: " + text;
        return value < 0 ? "must not be negative, not " + text : "";
      },
      "NUMBER>=0");
}

}  // namespace tarvo::tool
