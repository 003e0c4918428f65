#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"

/// Value records of the light reader.
struct NMEA_TIME {
  unsigned short Hour;
  unsigned short Minute;
  unsigned short Second;
};

struct NMEA_DATE {
  unsigned short Year;  ///< full year
  unsigned short Month;
  unsigned short Day;
};

struct NMEA_ANGLE {
  unsigned short Degrees;
  unsigned short Minutes;
  unsigned short Seconds;
  unsigned short Hundredths;  ///< of a second
};

struct NMEA_LATITUDE {
  NMEA_ANGLE Angle;
  NORTHSOUTH Hemisphere;
};

struct NMEA_LONGITUDE {
  NMEA_ANGLE Angle;
  _eastwest Hemisphere;
};

/// The fields of one sentence text, read through an index of where they start: what
/// CNmeaSentence reads with, and what a reader of many fields of one sentence takes once from
/// CNmeaSentence::Fields(). Holds views into the sentence's text: valid while it is unchanged.
class NmeaSentenceFields {
 public:
  /// starts[n] is where field n begins, for the first `indexed` fields; `complete` when they
  /// are all the fields there are. With no index, fields are found by a scan.
  NmeaSentenceFields(std::string_view text, const std::uint16_t* starts, int indexed, bool complete)
      : text_(text), starts_(starts), indexed_(indexed), complete_(complete) {}

  std::string_view Field(int field) const;
  int Integer(int field) const;
  double Double(int field) const;
  _NMEA0183_BOOLEAN Boolean(int field) const;
  NORTHSOUTH NorthOrSouth(int field) const;
  _eastwest EastOrWest(int field) const;
  NMEA_TIME Time(int field) const;
  NMEA_DATE Date(int field) const;
  NMEA_ANGLE Angle(int field) const;
  NMEA_LATITUDE Latitude(int angle_field, int hemisphere_field) const;
  NMEA_LONGITUDE Longitude(int angle_field, int hemisphere_field) const;
  _NMEA0183_BOOLEAN IsChecksumBad(int field) const;
  int ChecksumFieldNumber() const;

 private:
  std::string_view text_;
  const std::uint16_t* starts_;
  int indexed_;
  bool complete_;
};

/// A small reader of one sentence, apart from the sentence library: field n read as text,
/// number, letter, time hhmmss, date ddmmyy or angle ddmm.mmmm. Both "," and "*" separate
/// fields, so the checksum digits are the field after the last data field.
class CNmeaSentence {
 public:
  explicit CNmeaSentence(const std::string& text);
  CNmeaSentence(const CNmeaSentence&) = default;             ///< copies every member
  CNmeaSentence& operator=(const CNmeaSentence&) = default;  ///< copies every member
  ~CNmeaSentence() = default;

  std::string Field(int field) const;
  int Integer(int field) const;
  double Double(int field) const;
  _NMEA0183_BOOLEAN Boolean(int field) const;
  NORTHSOUTH NorthOrSouth(int field) const;
  _eastwest EastOrWest(int field) const;
  NMEA_TIME Time(int field) const;
  NMEA_DATE Date(int field) const;
  NMEA_ANGLE Angle(int field) const;
  _NMEA0183_BOOLEAN IsChecksumBad(int field) const;

  NMEA_LATITUDE Latitude(int angle_field, int hemisphere_field) const;
  NMEA_LONGITUDE Longitude(int angle_field, int hemisphere_field) const;
  unsigned char ComputeChecksum() const;
  /// The number of the field after the "*", or 0 when the sentence has none.
  int ChecksumFieldNumber() const;
  /// The fields of Text as it is now, for reading many of them.
  NmeaSentenceFields Fields() const;

  static unsigned long NmeaAngleToHundrethsOfSeconds(const NMEA_ANGLE angle);
  static unsigned long NmeaBearingToHundrethsOfDegrees(const double bearing);

  std::string Text;

 protected:
  /// Field n as a view into Text, valid while Text is unchanged.
  std::string_view FieldView(int field) const;
  static int HexDigitToInt(char digit);
  static unsigned long HexValue(const std::string& text);

 private:
  friend class NmeaSentenceFields;

  /// Where the fields start, found once when the sentence is made. They hold while Text is
  /// still the text they were found in; a caller that changes Text gets its fields by a scan.
  static constexpr int kIndexedFields = 40;
  std::string indexed_text_;
  std::array<std::uint16_t, kIndexedFields> starts_{};
  int indexed_fields_ = 0;
};
