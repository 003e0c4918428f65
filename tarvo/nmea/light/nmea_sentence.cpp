/*
 * Reads typed values out of one NMEA sentence by field number, field 0 being the address.
 * CNmeaSentence notes where the first fields start when it is built; NmeaSentenceFields jumps to a
 * field by that index and scans the text for fields beyond it. Fields() makes such a reader for
 * the current Text, and the sentence's own field readers go through it. Malformed times, dates,
 * angles and positions read as zeros, so a caller that must tell them from real zeros asks
 * IsGarbled or IsPositionGarbled.
 */
#include "tarvo/nmea/light/nmea_sentence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "tarvo/nmea/core/checksum.h"
#include "tarvo/nmea/core/field_presence.h"
#include "tarvo/nmea/core/internal/field_separators.h"
#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/nmea/core/lat_long.h"

namespace {

bool IsSeparator(char character) {
  return character == ',' || character == '*';
}

bool EndsLine(char character) {
  return character == '\r' || character == '\n' || character == '\0';
}

bool EndsField(char character) {
  return IsSeparator(character) || EndsLine(character);
}

unsigned short TwoDigits(std::string_view text, std::size_t at) {
  // substr throws if `at` lies past the end of the text, so Time and Date test the text before
  // they slice it.
  return static_cast<unsigned short>(tarvo::nmea::ReadInteger(text.substr(at, 2)));
}

// Truncation toward zero of a double into 32 bits, wrapping like the unsigned conversion of
// the original rather than invoking undefined behaviour on values out of range.
std::uint32_t Truncate32(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= 0 && value < 4294967296.0) return static_cast<std::uint32_t>(value);  // the usual
  // Dropping the fraction first keeps the result in range: a tiny negative value plus 4294967296
  // would otherwise round to 4294967296 itself, which does not fit.
  const double truncated = std::trunc(value);
  // For example, 4294967301 wraps to 5, and -1.5 becomes -1 and then 4294967295.
  const double wrapped = std::fmod(truncated, 4294967296.0);
  const double positive = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
  return static_cast<std::uint32_t>(positive);
}

}  // namespace

CNmeaSentence::CNmeaSentence(const std::string& text) : Text(text) {
  // At the longest length indexed, a separator in the last place, 65534, gives the start 65535,
  // which still fits 16 bits.
  if (text.size() > UINT16_MAX) return;  // too long to index: read by a scan
  // Kept for Fields(), which compares it with Text to see whether the index still holds.
  indexed_text_ = text;
  // Field 0 starts after the "$". In "$GPRMC,1,A" the starts are 1, 7 and 9.
  starts_[indexed_fields_++] = 1;
  tarvo::nmea::ForEachFieldSeparator(text, 1, [this](std::size_t at) {
    // A full index cannot tell whether more fields follow, so Fields() calls it incomplete and
    // later fields are found by scanning.
    if (indexed_fields_ == kIndexedFields) return false;
    starts_[indexed_fields_++] = static_cast<std::uint16_t>(at + 1);
    return true;
  });
}

// Finds the field's start by the index, by a scan, or by both, and then its end. The result points
// into the sentence's text and must not outlive it; a field that is missing and one that is empty
// both give an empty view.
std::string_view NmeaSentenceFields::Field(int field) const {
  if (field < 0) return {};
  std::size_t index = 1;
  int separators = 0;
  if (indexed_ > 0) {
    if (field < indexed_) {
      separators = field;
    } else if (complete_) {
      return {};  // the sentence has fewer fields
    } else {
      // If the index held 16 fields, a request for field 18 would start at field 15 and step over
      // three separators.
      separators = indexed_ - 1;  // the scan goes on from the last field indexed
    }
    index = starts_[separators];
  }
  for (; separators < field; ++separators) {
    const std::size_t separator = tarvo::nmea::FindFieldSeparator(text_, index);
    if (separator == std::string_view::npos) return {};
    index = separator + 1;
  }
  // The field ends at the next separator, where the index knows it, or before at a CR, LF or NUL.
  std::size_t end = index;
  if (field + 1 < indexed_) {
    // The next field's start less one is the separator that closes this field, so only line ends
    // need looking for on the way.
    const std::size_t separator = starts_[field + 1] - 1u;
    while (end < separator && !EndsLine(text_[end])) ++end;
  } else {
    while (end < text_.size() && !EndsField(text_[end])) ++end;
  }
  // With an empty text the index, 1, is already past the end, where substr would throw; this test
  // returns an empty view instead.
  return index < end ? text_.substr(index, end - index) : std::string_view();
}

int NmeaSentenceFields::Integer(int field) const {
  return tarvo::nmea::ReadInteger(Field(field));
}

double NmeaSentenceFields::Double(int field) const {
  return tarvo::nmea::ReadDouble(Field(field));
}

_NMEA0183_BOOLEAN NmeaSentenceFields::Boolean(int field) const {
  const std::string_view text = Field(field);
  // The match is exact: an empty field, a lower-case letter or a longer text is unknown.
  if (text == "A") return NMEA_TRUE;
  if (text == "V") return NMEA_FALSE;
  return NMEA_UNKNOWN;
}

NORTHSOUTH NmeaSentenceFields::NorthOrSouth(int field) const {
  const std::string_view text = Field(field);
  if (text == "N") return NORTH;
  if (text == "S") return SOUTH;
  return NS_UNKNOWN;
}

_eastwest NmeaSentenceFields::EastOrWest(int field) const {
  const std::string_view text = Field(field);
  if (text == "E") return EAST;
  if (text == "W") return WEST;
  return EW_UNKNOWN;
}

NMEA_TIME NmeaSentenceFields::Time(int field) const {
  const std::string_view text = Field(field);
  if (tarvo::nmea::IsTimeOutOfRange(std::string(text))) return {0, 0, 0};
  // "123519.50" gives 12, 35 and 19; the fraction of a second is not kept.
  return {TwoDigits(text, 0), TwoDigits(text, 2), TwoDigits(text, 4)};
}

NMEA_DATE NmeaSentenceFields::Date(int field) const {
  const std::string_view text = Field(field);
  if (tarvo::nmea::IsDateOutOfRange(std::string(text))) return {0, 0, 0};
  // The text runs day, month, year, and the result year, month, day. Years below 80 fall in the
  // 2000s: "230394" gives 1994, 3, 23, and "010125" gives 2025, 1, 1.
  const unsigned short year = TwoDigits(text, 4);
  return {static_cast<unsigned short>(year < 80 ? 2000 + year : 1900 + year), TwoDigits(text, 2),
          TwoDigits(text, 0)};
}

// Splits degrees and decimal minutes, turning the fraction of a minute into seconds and
// hundredths, truncated and not rounded. "4830.125" gives whole 4830, hence 48 degrees 30 minutes,
// and 0.125 * 60 = 7.5, hence 7 seconds and 50 hundredths.
NMEA_ANGLE NmeaSentenceFields::Angle(int field) const {
  const std::string_view text = Field(field);
  // An angle has no sign: a hemisphere letter says which side it lies.
  if (!tarvo::nmea::IsWellFormedNumber(text, tarvo::nmea::Sign::kNotAllowed)) return {0, 0, 0, 0};
  // Without a point, find returns npos; the limit turns it into the text's size, so all digits are
  // whole and the second substr gets a valid position.
  const std::size_t point = std::min(text.find('.'), text.size());
  const long long whole = tarvo::nmea::ReadInteger(text.substr(0, point));
  const double fraction = tarvo::nmea::ReadDouble(text.substr(point));
  const double seconds = fraction * 60;
  const std::uint32_t whole_seconds = Truncate32(seconds);
  return {static_cast<unsigned short>(whole / 100), static_cast<unsigned short>(whole % 100),
          static_cast<unsigned short>(whole_seconds),
          static_cast<unsigned short>(Truncate32((seconds - whole_seconds) * 100))};
}

// Returns the number of the field that follows the first "*", or 0 when there is none. In
// "$GPGLL,1*5C" the comma opens field 1 and the "*" field 2, so the answer is 2.
int NmeaSentenceFields::ChecksumFieldNumber() const {
  // Only a complete index can prove that no "*" is there; otherwise the text is scanned.
  if (indexed_ > 0 && complete_) {
    for (int field = 1; field < indexed_; ++field) {
      if (text_[starts_[field] - 1] == '*') return field;
    }
    return 0;
  }
  int separators = 0;
  for (std::size_t index = 1; index < text_.size(); ++index) {
    if (IsSeparator(text_[index])) ++separators;
    if (text_[index] == '*') return separators;
  }
  return 0;
}

_NMEA0183_BOOLEAN NmeaSentenceFields::IsChecksumBad(int field) const {
  return tarvo::nmea::IsChecksumBad(text_, std::string(Field(field)), CNmeaSentence::HexValue);
}

template <class Letters>
bool NmeaSentenceFields::IsCoordinate(int angle_field, int hemisphere_field) const {
  return tarvo::nmea::IsCoordinateWellFormed<Letters>(Field(angle_field), Field(hemisphere_field));
}

// Angle and hemisphere stand or fall together: if either is malformed the whole latitude reads as
// zeros and unknown, never as an angle without its side.
NMEA_LATITUDE NmeaSentenceFields::Latitude(int angle_field, int hemisphere_field) const {
  if (!IsCoordinate<tarvo::nmea::NorthSouthLetters>(angle_field, hemisphere_field))
    return {{0, 0, 0, 0}, NS_UNKNOWN};
  return {Angle(angle_field), NorthOrSouth(hemisphere_field)};
}

NMEA_LONGITUDE NmeaSentenceFields::Longitude(int angle_field, int hemisphere_field) const {
  if (!IsCoordinate<tarvo::nmea::EastWestLetters>(angle_field, hemisphere_field))
    return {{0, 0, 0, 0}, EW_UNKNOWN};
  return {Angle(angle_field), EastOrWest(hemisphere_field)};
}

bool NmeaSentenceFields::IsGarbled(int field, FieldKind kind) const {
  const std::string text(Field(field));
  // An empty field is absent, not garbled.
  if (text.empty()) return false;
  switch (kind) {
    case FieldKind::kNumber:
      return tarvo::nmea::IsNumberOutOfRange(text);
    case FieldKind::kWholeNumber:
      return tarvo::nmea::IsIntegerOutOfRange(text);
    case FieldKind::kTime:
      return tarvo::nmea::IsTimeOutOfRange(text);
    case FieldKind::kDate:
      return tarvo::nmea::IsDateOutOfRange(text);
    case FieldKind::kTruth:
      return text != "A" && text != "V";
  }
  // A kind without a case above counts as garbled, so it cannot pass unnoticed.
  return true;
}

bool NmeaSentenceFields::IsPositionGarbled(int first_field) const {
  // The position takes four fields in a row: latitude, its letter, longitude, its letter. All four
  // empty is no position and not garbled; once one is filled, both coordinates must be well
  // formed.
  const bool carried = !Field(first_field).empty() || !Field(first_field + 1).empty() ||
                       !Field(first_field + 2).empty() || !Field(first_field + 3).empty();
  return carried && (!IsCoordinate<tarvo::nmea::NorthSouthLetters>(first_field, first_field + 1) ||
                     !IsCoordinate<tarvo::nmea::EastWestLetters>(first_field + 2, first_field + 3));
}

NmeaSentenceFields CNmeaSentence::Fields() const {
  // Text can be changed from outside after construction, and the index would then point at wrong
  // places. The comparison runs on each call, so code that reads many fields does better to keep
  // one reader, as CRMCResponse::Parse does. The reader refers to this object's starts_ and must
  // not outlive it.
  if (indexed_fields_ > 0 && Text == indexed_text_)
    return {Text, starts_.data(), indexed_fields_, indexed_fields_ < kIndexedFields};
  // No index: the reader scans from the start for each field.
  return {Text, nullptr, 0, false};
}

std::string CNmeaSentence::Field(int field) const {
  return std::string(FieldView(field));
}

// The view points into Text and is void once Text changes; Field returns a copy for callers that
// keep the value.
std::string_view CNmeaSentence::FieldView(int field) const {
  return Fields().Field(field);
}

int CNmeaSentence::Integer(int field) const {
  return Fields().Integer(field);
}

double CNmeaSentence::Double(int field) const {
  return Fields().Double(field);
}

_NMEA0183_BOOLEAN CNmeaSentence::Boolean(int field) const {
  return Fields().Boolean(field);
}

NORTHSOUTH CNmeaSentence::NorthOrSouth(int field) const {
  return Fields().NorthOrSouth(field);
}

_eastwest CNmeaSentence::EastOrWest(int field) const {
  return Fields().EastOrWest(field);
}

NMEA_TIME CNmeaSentence::Time(int field) const {
  return Fields().Time(field);
}

NMEA_DATE CNmeaSentence::Date(int field) const {
  return Fields().Date(field);
}

NMEA_ANGLE CNmeaSentence::Angle(int field) const {
  return Fields().Angle(field);
}

unsigned char CNmeaSentence::ComputeChecksum() const {
  return tarvo::nmea::ChecksumOf(Text);
}

int CNmeaSentence::ChecksumFieldNumber() const {
  return Fields().ChecksumFieldNumber();
}

_NMEA0183_BOOLEAN CNmeaSentence::IsChecksumBad(int field) const {
  return Fields().IsChecksumBad(field);
}

NMEA_LATITUDE CNmeaSentence::Latitude(int angle_field, int hemisphere_field) const {
  return Fields().Latitude(angle_field, hemisphere_field);
}

NMEA_LONGITUDE CNmeaSentence::Longitude(int angle_field, int hemisphere_field) const {
  return Fields().Longitude(angle_field, hemisphere_field);
}

int CNmeaSentence::HexDigitToInt(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  // Any other character counts as 0, so the result cannot tell a bad digit from "0".
  return 0;
}

unsigned long CNmeaSentence::HexValue(const std::string& text) {
  std::uint32_t value = 0;
  std::uint32_t weight = 1;
  // Works from the last digit, whose weight is 1: "1F" gives 15 + 1 * 16 = 31. After eight digits
  // the 32-bit weight wraps to 0, so digits further left add nothing.
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit) {
    value += static_cast<std::uint32_t>(HexDigitToInt(*digit)) * weight;
    weight *= 16;
  }
  return value;
}

unsigned long CNmeaSentence::NmeaAngleToHundrethsOfSeconds(const NMEA_ANGLE angle) {
  // A degree is 360000 hundredths of a second and a minute 6000: 48 degrees 30 minutes 7.50
  // seconds gives 17280000 + 180000 + 700 + 50 = 17460750. The unsigned factors make a sum too
  // large wrap at 32 bits.
  return static_cast<std::uint32_t>(angle.Degrees * 360000u + angle.Minutes * 6000u +
                                    angle.Seconds * 100u + angle.Hundredths);
}

unsigned long CNmeaSentence::NmeaBearingToHundrethsOfDegrees(const double bearing) {
  const double whole = std::trunc(bearing);
  // Whole degrees and fraction are truncated apart: 123.25 gives 12300 + 25 = 12325. A negative
  // bearing wraps: -1.5 gives -150 and so 4294967146.
  return Truncate32(whole * 100 + std::trunc((bearing - whole) * 100));
}
