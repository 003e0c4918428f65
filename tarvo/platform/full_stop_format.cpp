/*
 * Formats a printf pattern one conversion at a time, so that a number's decimal point can be
 * replaced without touching the text around it. FormatWithFullStop copies literal text, lets
 * ReadConversion cut out the next directive and classify its argument, takes that argument from
 * the list and has AppendOne print it with that directive alone. PutFullStop then corrects the
 * piece just added if it is a floating one. Arguments can only be taken in order and by their
 * exact type, so a wrong classification would spoil every later one as well.
 */
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

#include "tarvo/platform/internal/full_stop_format.h"

namespace platform {

namespace {

// What a conversion takes from the arguments, by its letter and length modifier.
enum class Argument {
  kInt,
  kLong,
  kLongLong,
  kIntMax,
  kSize,
  kPointerDifference,
  kDouble,
  kLongDouble,
  kText,
  kWideText,
  kPointer,
  kCount,  // %n: takes a pointer and writes nothing here
  kNone,   // %%
  kUnknown,
};

// One conversion: its directive (the text from '%' to the letter), how many '*' it has, and
// what it takes from the arguments.
struct Conversion {
  // A string of its own, because snprintf needs the directive to end in a null character.
  std::string directive;
  // From 0 to 2: one for the width, one for the precision.
  int stars = 0;
  Argument argument = Argument::kUnknown;
  bool floating = false;
};

bool IsFlag(char c) {
  return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length modifier at `at`, advancing past it: "", "hh", "h", "l", "ll", "L", "j", "z",
// "t", "q", and Microsoft's "I", "I32", "I64".
std::string_view ReadLength(const char* pattern, std::size_t& at) {
  const std::string_view rest(pattern + at);
  // Longer modifiers come before their own beginnings: if "l" were tried before "ll", "%lld" would
  // leave a second 'l' as the letter and be unknown.
  for (const std::string_view length :
       {"hh", "ll", "I64", "I32", "h", "l", "L", "j", "z", "t", "q", "I"}) {
    if (rest.substr(0, length.size()) == length) {
      at += length.size();
      return length;
    }
  }
  return {};
}

// The unsigned letters share these types too; the directive still decides how the value is shown.
Argument IntegerArgument(std::string_view length) {
  if (length == "l") return Argument::kLong;
  if (length == "ll" || length == "q" || length == "I64") return Argument::kLongLong;
  if (length == "j") return Argument::kIntMax;
  if (length == "z") return Argument::kSize;
  if (length == "t" || length == "I") return Argument::kPointerDifference;
  return Argument::kInt;  // hh, h and I32 are passed as int
}

// Reads the conversion that starts with the '%' at `at`, advancing past it.
Conversion ReadConversion(const char* pattern, std::size_t& at) {
  // For "%-*.2lf" this passes the flag '-', counts one star, skips the precision 2, reads the
  // length "l" and the letter 'f', and yields the whole directive with kDouble.
  const std::size_t start = at++;
  Conversion conversion;
  while (IsFlag(pattern[at])) ++at;
  if (pattern[at] == '*') {
    ++conversion.stars;
    ++at;
  } else {
    while (IsDigit(pattern[at])) ++at;
  }
  if (pattern[at] == '.') {
    ++at;
    if (pattern[at] == '*') {
      ++conversion.stars;
      ++at;
    } else {
      while (IsDigit(pattern[at])) ++at;
    }
  }
  const std::string_view length = ReadLength(pattern, at);
  const char letter = pattern[at];
  // A pattern that ends inside a conversion must not be stepped past its null character, since the
  // caller reads pattern[at] next.
  if (letter != '\0') ++at;
  conversion.directive.assign(pattern + start, at - start);
  switch (letter) {
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      conversion.argument = IntegerArgument(length);
      break;
    case 'c':
      conversion.argument = Argument::kInt;  // a wint_t for %lc is promoted to int too
      break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      // A float is promoted to double when passed, and "l" changes nothing here, so only "L" needs
      // another type.
      conversion.argument = length == "L" ? Argument::kLongDouble : Argument::kDouble;
      conversion.floating = true;
      break;
    case 's':
      conversion.argument = length == "l" ? Argument::kWideText : Argument::kText;
      break;
    case 'p':
      conversion.argument = Argument::kPointer;
      break;
    case 'n':
      conversion.argument = Argument::kCount;
      break;
    case '%':
      // Only a bare "%%" counts; a form such as "%5%" is unknown and ends the text.
      conversion.argument = conversion.directive == "%%" ? Argument::kNone : Argument::kUnknown;
      break;
    default:
      conversion.argument = Argument::kUnknown;
  }
  return conversion;
}

// snprintf of one conversion with its '*' values and its argument, onto the end of `text`.
template <typename Value>
void AppendOne(std::string& text, const Conversion& conversion, const int* stars, Value value) {
  // Used once to measure and once to write, so both passes get the same arguments. The star values
  // must be passed in exactly the number the directive asks for.
  const auto print = [&](char* into, std::size_t size) {
    switch (conversion.stars) {
      case 0:
        return std::snprintf(into, size, conversion.directive.c_str(), value);
      case 1:
        return std::snprintf(into, size, conversion.directive.c_str(), stars[0], value);
      default:
        return std::snprintf(into, size, conversion.directive.c_str(), stars[0], stars[1], value);
    }
  };
  const int length = print(nullptr, 0);
  // An empty result or a failed conversion adds nothing, and formatting goes on.
  if (length <= 0) return;
  const std::size_t end = text.size();
  // snprintf also writes a terminator, so one more byte is made and then cut off: 3 characters
  // plus a piece of 5 grow to 9 and end at 8.
  text.resize(end + static_cast<std::size_t>(length) + 1);
  print(text.data() + end, static_cast<std::size_t>(length) + 1);
  text.resize(end + static_cast<std::size_t>(length));
}

// The locale's decimal point in the text from `from` on becomes a full stop.
void PutFullStop(std::string& text, std::size_t from) {
  const char* point = std::localeconv()->decimal_point;
  if (point == nullptr || *point == '\0' || std::strcmp(point, ".") == 0) return;
  // Searching from the piece's start spares earlier commas: for "a,b %.1f" with 2.5 in a comma
  // locale, from is 4 and "a,b 2,5" becomes "a,b 2.5". The point may be several bytes long, hence
  // strlen in the replacement.
  const std::size_t found = text.find(point, from);
  if (found != std::string::npos) text.replace(found, std::strlen(point), ".");
}

}  // namespace

std::string FormatWithFullStop(const char* pattern, std::va_list arguments) {
  // Reading goes through a copy, so the caller's list is not advanced.
  std::va_list walk;
  va_copy(walk, arguments);
  std::string text;
  std::size_t at = 0;
  while (pattern[at] != '\0') {
    const char* percent = std::strchr(pattern + at, '%');
    const std::size_t literal_end =
        percent == nullptr ? std::strlen(pattern) : static_cast<std::size_t>(percent - pattern);
    text.append(pattern + at, literal_end - at);
    at = literal_end;
    if (percent == nullptr) break;
    const Conversion conversion = ReadConversion(pattern, at);
    // An argument of unknown type cannot be skipped, so nothing after it could be read correctly.
    // The text made so far is returned.
    if (conversion.argument == Argument::kUnknown) break;
    int stars[2] = {0, 0};
    // The stars' values stand before the converted value in the list, width first, so they must be
    // taken first.
    for (int i = 0; i < conversion.stars; ++i) stars[i] = va_arg(walk, int);
    const std::size_t piece = text.size();
    switch (conversion.argument) {
      case Argument::kInt:
        AppendOne(text, conversion, stars, va_arg(walk, int));
        break;
      case Argument::kLong:
        AppendOne(text, conversion, stars, va_arg(walk, long));
        break;
      case Argument::kLongLong:
        AppendOne(text, conversion, stars, va_arg(walk, long long));
        break;
      case Argument::kIntMax:
        AppendOne(text, conversion, stars, va_arg(walk, std::intmax_t));
        break;
      case Argument::kSize:
        AppendOne(text, conversion, stars, va_arg(walk, std::size_t));
        break;
      case Argument::kPointerDifference:
        AppendOne(text, conversion, stars, va_arg(walk, std::ptrdiff_t));
        break;
      case Argument::kDouble:
        AppendOne(text, conversion, stars, va_arg(walk, double));
        break;
      case Argument::kLongDouble:
        AppendOne(text, conversion, stars, va_arg(walk, long double));
        break;
      case Argument::kText:
        AppendOne(text, conversion, stars, va_arg(walk, const char*));
        break;
      case Argument::kWideText:
        AppendOne(text, conversion, stars, va_arg(walk, const wchar_t*));
        break;
      case Argument::kPointer:
        AppendOne(text, conversion, stars, va_arg(walk, void*));
        break;
      case Argument::kCount:
        // The pointer is taken only to keep the list in step; nothing is stored through it.
        static_cast<void>(va_arg(walk, void*));
        break;
      case Argument::kNone:
        text += '%';
        break;
      case Argument::kUnknown:
        break;
    }
    if (conversion.floating) PutFullStop(text, piece);
  }
  va_end(walk);
  return text;
}

}  // namespace platform
