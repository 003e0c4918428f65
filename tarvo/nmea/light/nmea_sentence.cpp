#include "tarvo/nmea/light/nmea_sentence.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tarvo/nmea/core/checksum.h"
#include "tarvo/nmea/core/internal/numbers.h"

namespace {

bool IsSeparator(char character) {
  return character == ',' || character == '*';
}

bool EndsField(char character) {
  return IsSeparator(character) || character == '\r' || character == '\n' || character == '\0';
}

unsigned short TwoDigits(std::string_view text, std::size_t at) {
  return static_cast<unsigned short>(tarvo::nmea::ReadInteger(text.substr(at, 2)));
}

// Truncation toward zero of a double into 32 bits, wrapping like the unsigned conversion of
// the original rather than invoking undefined behaviour on values out of range.
std::uint32_t Truncate32(double value) {
  if (!std::isfinite(value)) return 0;
  const double truncated = std::trunc(value);
  const double wrapped = std::fmod(truncated, 4294967296.0);
  const double positive = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
  return static_cast<std::uint32_t>(positive);
}

}  // namespace

std::string CNmeaSentence::Field(int field) const {
  return std::string(FieldView(field));
}

std::string_view CNmeaSentence::FieldView(int field) const {
  if (field < 0) return {};
  std::size_t index = 1;
  int separators = 0;
  while (separators < field) {
    if (index >= Text.size()) return {};
    if (IsSeparator(Text[index])) ++separators;
    ++index;
  }
  std::size_t end = index;
  while (end < Text.size() && !EndsField(Text[end])) ++end;
  return index < end ? std::string_view(Text).substr(index, end - index) : std::string_view();
}

int CNmeaSentence::Integer(int field) const {
  return tarvo::nmea::ReadInteger(FieldView(field));
}

double CNmeaSentence::Double(int field) const {
  return tarvo::nmea::ReadDouble(FieldView(field));
}

_NMEA0183_BOOLEAN CNmeaSentence::Boolean(int field) const {
  const std::string_view text = FieldView(field);
  if (text == "A") return NMEA_TRUE;
  if (text == "V") return NMEA_FALSE;
  return NMEA_UNKNOWN;
}

NORTHSOUTH CNmeaSentence::NorthOrSouth(int field) const {
  const std::string_view text = FieldView(field);
  if (text == "N") return NORTH;
  if (text == "S") return SOUTH;
  return NS_UNKNOWN;
}

_eastwest CNmeaSentence::EastOrWest(int field) const {
  const std::string_view text = FieldView(field);
  if (text == "E") return EAST;
  if (text == "W") return WEST;
  return EW_UNKNOWN;
}

NMEA_TIME CNmeaSentence::Time(int field) const {
  const std::string_view text = FieldView(field);
  if (text.size() < 6) return {0, 0, 0};
  return {TwoDigits(text, 0), TwoDigits(text, 2), TwoDigits(text, 4)};
}

NMEA_DATE CNmeaSentence::Date(int field) const {
  const std::string_view text = FieldView(field);
  if (text.size() < 6) return {0, 0, 0};
  const unsigned short year = TwoDigits(text, 4);
  return {static_cast<unsigned short>(year < 80 ? 2000 + year : 1900 + year), TwoDigits(text, 2),
          TwoDigits(text, 0)};
}

NMEA_ANGLE CNmeaSentence::Angle(int field) const {
  const std::string_view text = FieldView(field);
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return {0, 0, 0, 0};
  const int whole = tarvo::nmea::ReadInteger(text.substr(0, point));
  const double fraction = tarvo::nmea::ReadDouble(text.substr(point));
  const double seconds = fraction * 60;
  const std::uint32_t whole_seconds = Truncate32(seconds);
  return {static_cast<unsigned short>(whole / 100), static_cast<unsigned short>(whole % 100),
          static_cast<unsigned short>(whole_seconds),
          static_cast<unsigned short>(Truncate32((seconds - whole_seconds) * 100))};
}

unsigned char CNmeaSentence::ComputeChecksum() const {
  return tarvo::nmea::ChecksumOf(Text);
}

int CNmeaSentence::ChecksumFieldNumber() const {
  int separators = 0;
  for (std::size_t index = 1; index < Text.size(); ++index) {
    if (IsSeparator(Text[index])) ++separators;
    if (Text[index] == '*') return separators;
  }
  return 0;
}

_NMEA0183_BOOLEAN CNmeaSentence::IsChecksumBad(int field) const {
  return tarvo::nmea::IsChecksumBad(Text, Field(field), HexValue);
}

NMEA_LATITUDE CNmeaSentence::Latitude(int angle_field, int hemisphere_field) const {
  return {Angle(angle_field), NorthOrSouth(hemisphere_field)};
}

NMEA_LONGITUDE CNmeaSentence::Longitude(int angle_field, int hemisphere_field) const {
  return {Angle(angle_field), EastOrWest(hemisphere_field)};
}

int CNmeaSentence::HexDigitToInt(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return 0;
}

unsigned long CNmeaSentence::HexValue(const std::string& text) {
  std::uint32_t value = 0;
  std::uint32_t weight = 1;
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    value += static_cast<std::uint32_t>(HexDigitToInt(*digit)) * weight;
    weight *= 16;
  }
  return value;
}

unsigned long CNmeaSentence::NmeaAngleToHundrethsOfSeconds(const NMEA_ANGLE angle) {
  return static_cast<std::uint32_t>(angle.Degrees * 360000u + angle.Minutes * 6000u +
                                    angle.Seconds * 100u + angle.Hundredths);
}

unsigned long CNmeaSentence::NmeaBearingToHundrethsOfDegrees(const double bearing) {
  const double whole = std::trunc(bearing);
  return Truncate32(whole * 100 + std::trunc((bearing - whole) * 100));
}
