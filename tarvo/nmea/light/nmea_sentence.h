#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"

/// Value records of the light reader.
struct NMEA_TIME {
  unsigned short Hour;    ///< 0 to 23
  unsigned short Minute;  ///< 0 to 59
  unsigned short Second;  ///< 0 to 59
};

/// A date, as the light reader reads ddmmyy.
struct NMEA_DATE {
  unsigned short Year;   ///< full year
  unsigned short Month;  ///< 1 to 12
  unsigned short Day;    ///< 1 to 31
};

/// An angle in degrees, minutes, seconds and hundredths of a second, without a sign.
struct NMEA_ANGLE {
  unsigned short Degrees;     ///< whole degrees
  unsigned short Minutes;     ///< whole minutes of arc
  unsigned short Seconds;     ///< whole seconds of arc
  unsigned short Hundredths;  ///< of a second
};

/// A latitude: its angle and hemisphere.
struct NMEA_LATITUDE {
  NMEA_ANGLE Angle;       ///< the size of the angle
  NORTHSOUTH Hemisphere;  ///< N or S
};

/// A longitude: its angle and hemisphere.
struct NMEA_LONGITUDE {
  NMEA_ANGLE Angle;      ///< the size of the angle
  _eastwest Hemisphere;  ///< E or W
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

  /// Field `field` as text, field 0 being the address ("GPRMC"); empty past the last field.
  std::string_view Field(int field) const;
  /// Field `field` as a whole number; 0 when empty or not a number.
  int Integer(int field) const;
  /// Field `field` as a number; 0 when empty or not a number.
  double Double(int field) const;
  /// Field `field` as a truth value: "A" NMEA_TRUE, "V" NMEA_FALSE, anything else unknown.
  _NMEA0183_BOOLEAN Boolean(int field) const;
  /// Field `field` as a hemisphere: "N" or "S", anything else unknown.
  NORTHSOUTH NorthOrSouth(int field) const;
  /// Field `field` as a hemisphere: "E" or "W", anything else unknown.
  _eastwest EastOrWest(int field) const;
  /// Field `field` as a time hhmmss; all 0 when it is no time of day in range.
  NMEA_TIME Time(int field) const;
  /// Field `field` as a date ddmmyy, years 80 to 99 in the 1900s; all 0 when it is no date the
  /// calendar has.
  NMEA_DATE Date(int field) const;
  /// Field `field` as an angle ddmm.mmmm (or dddmm.mmmm, or whole minutes ddmm); all 0 when
  /// it breaks the number grammar (a sign included).
  NMEA_ANGLE Angle(int field) const;
  /// The angle of field `angle_field` with the hemisphere of field `hemisphere_field`; all 0
  /// and unknown when the two make no latitude (a garbled angle, minutes of 60 or more, more
  /// than 90 degrees, another letter).
  NMEA_LATITUDE Latitude(int angle_field, int hemisphere_field) const;
  /// As Latitude, for a longitude of at most 180 degrees.
  NMEA_LONGITUDE Longitude(int angle_field, int hemisphere_field) const;

  /// What a field holds, for IsGarbled.
  enum class FieldKind { kNumber, kWholeNumber, kTime, kDate, kTruth };
  /// Whether field `field` carries text that is no value of its kind (an empty field is not
  /// garbled: it is absent).
  bool IsGarbled(int field, FieldKind kind) const;
  /// Whether the four position fields from `first_field` on carry text that makes no latitude
  /// and longitude.
  bool IsPositionGarbled(int first_field) const;
  /// Whether the checksum digits in field `field` disagree with the sentence: NMEA_TRUE,
  /// NMEA_FALSE, or unknown when the field is empty.
  _NMEA0183_BOOLEAN IsChecksumBad(int field) const;
  /// The number of the field after the "*", or 0 when the sentence has none.
  int ChecksumFieldNumber() const;

 private:
  template <class Letters>
  bool IsCoordinate(int angle_field, int hemisphere_field) const;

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
  /// The sentence `text`, a whole line, its fields indexed once.
  explicit CNmeaSentence(const std::string& text);
  CNmeaSentence(const CNmeaSentence&) = default;             ///< copies every member
  CNmeaSentence& operator=(const CNmeaSentence&) = default;  ///< copies every member
  ~CNmeaSentence() = default;

  /// Field `field` as text, field 0 being the address ("GPRMC"); empty past the last field.
  std::string Field(int field) const;
  /// Field `field` as a whole number; 0 when empty or not a number.
  int Integer(int field) const;
  /// Field `field` as a number; 0 when empty or not a number.
  double Double(int field) const;
  /// Field `field` as a truth value: "A" NMEA_TRUE, "V" NMEA_FALSE, anything else unknown.
  _NMEA0183_BOOLEAN Boolean(int field) const;
  /// Field `field` as a hemisphere: "N" or "S", anything else unknown.
  NORTHSOUTH NorthOrSouth(int field) const;
  /// Field `field` as a hemisphere: "E" or "W", anything else unknown.
  _eastwest EastOrWest(int field) const;
  /// Field `field` as a time hhmmss; all 0 when it is shorter than six characters.
  NMEA_TIME Time(int field) const;
  /// Field `field` as a date ddmmyy, years 80 to 99 in the 1900s; all 0 when shorter than six
  /// characters.
  NMEA_DATE Date(int field) const;
  /// Field `field` as an angle ddmm.mmmm (or dddmm.mmmm), its sign dropped; all 0 without a decimal
  /// point.
  NMEA_ANGLE Angle(int field) const;
  /// Whether the checksum digits in field `field` disagree with the sentence: NMEA_TRUE,
  /// NMEA_FALSE, or unknown when the field is empty.
  _NMEA0183_BOOLEAN IsChecksumBad(int field) const;

  /// The angle of field `angle_field` with the hemisphere of field `hemisphere_field`.
  NMEA_LATITUDE Latitude(int angle_field, int hemisphere_field) const;
  /// The angle of field `angle_field` with the hemisphere of field `hemisphere_field`.
  NMEA_LONGITUDE Longitude(int angle_field, int hemisphere_field) const;
  /// The checksum of Text: the exclusive-or of every character after the "$" up to the "*" or line
  /// end.
  unsigned char ComputeChecksum() const;
  /// The number of the field after the "*", or 0 when the sentence has none.
  int ChecksumFieldNumber() const;
  /// The fields of Text as it is now, for reading many of them.
  NmeaSentenceFields Fields() const;

  /// `angle` counted in hundredths of a second of arc.
  static unsigned long NmeaAngleToHundrethsOfSeconds(const NMEA_ANGLE angle);
  /// `bearing`, degrees, in whole hundredths of a degree, the rest dropped.
  static unsigned long NmeaBearingToHundrethsOfDegrees(const double bearing);

  std::string Text;  ///< the sentence as given, its line end included when it had one

 protected:
  /// Field n as a view into Text, valid while Text is unchanged.
  std::string_view FieldView(int field) const;
  /// The value of one hexadecimal digit, either case; 0 for any other character.
  static int HexDigitToInt(char digit);
  /// `text` read as hexadecimal digits, other characters as 0, in 32 bits.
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
