#include "tarvo/nmea/core/member_words.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

namespace tarvo::nmea {
namespace {

// The units the decoders' member names end in or carry inside, longest first, so that
// "KilometersPerHour" is taken before "Meters" could be.
struct UnitWord {
  const char* word;
  const char* unit;
};
constexpr UnitWord kUnitWords[] = {
    {"KilometersPerHour", " km/h"},
    {"MetersPerSecond", " m/s"},
    {"Microseconds", " microseconds"},
    {"Kilohertz", " kHz"},
    {"Fathoms", " fathoms"},
    {"Degrees", " degrees"},
    {"Seconds", " s"},
    {"Percent", " %"},
    {"Meters", " m"},
    {"Metres", " m"},
    {"Knots", " kn"},
    {"Feet", " ft"},
    {"Mps", " m/s"},
    {"KM", " km"},
    {"NM", " nmi"},
};

// Whole names whose unit goes without saying in the sentences that carry them.
constexpr UnitWord kQuantities[] = {
    {"Azimuth", " degrees"},
    {"Elevation", " degrees"},
    {"ElevationAngle", " degrees"},
};

// "TrackDegreesTrue" as {"Track", "Degrees", "True"}; "RouteID" as {"Route", "ID"}; digits stay
// with the word before them ("Pair1").
std::vector<std::string> SplitCamelCase(const std::string& name) {
  std::vector<std::string> parts;
  const auto upper = [&](std::size_t i) {
    return i < name.size() && std::isupper(static_cast<unsigned char>(name[i]));
  };
  const auto lower = [&](std::size_t i) {
    return i < name.size() && std::islower(static_cast<unsigned char>(name[i]));
  };
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A capital starts a word after a small letter, or before one when capitals precede it.
    const bool starts_word = i > 0 && upper(i) && (!upper(i - 1) || lower(i + 1));
    if (parts.empty() || starts_word) parts.emplace_back();
    parts.back() += name[i];
  }
  return parts;
}

// Words of member names that are abbreviations, written as such.
constexpr const char* kAbbreviations[][2] = {{"Utc", "UTC"}, {"Id", "ID"}};

bool IsAllCapitals(const std::string& word) {
  for (char c : word)
    if (std::islower(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

MemberWords WordsOfMemberName(const std::string& name) {
  MemberWords result;
  for (const UnitWord& quantity : kQuantities)
    if (name == quantity.word) result.unit = quantity.unit;

  std::string rest = name;
  if (result.unit.empty()) {
    for (const UnitWord& unit : kUnitWords) {
      const std::size_t at = rest.find(unit.word);
      // Only a whole word of the name: the next character starts a word or ends the name.
      const std::size_t after = at + std::string(unit.word).size();
      if (at == std::string::npos || at == 0 ||
          (after < rest.size() && !std::isupper(static_cast<unsigned char>(rest[after]))))
        continue;
      rest.erase(at, after - at);
      result.unit = unit.unit;
      break;
    }
  }
  for (const std::string& part : SplitCamelCase(rest)) {
    if (!result.words.empty()) result.words += ' ';
    const auto abbreviation = std::find_if(std::begin(kAbbreviations), std::end(kAbbreviations),
                                           [&](const auto& entry) { return part == entry[0]; });
    if (abbreviation != std::end(kAbbreviations)) {
      result.words += (*abbreviation)[1];
    } else if (IsAllCapitals(part)) {
      result.words += part;
    } else {
      for (char c : part)
        result.words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return result;
}

}  // namespace tarvo::nmea
