#pragma once

#include <string>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"

// Value records of the light reader.
struct NMEA_TIME {
  unsigned short Hour;
  unsigned short Minute;
  unsigned short Second;
};

struct NMEA_DATE {
  unsigned short Year;  // full year
  unsigned short Month;
  unsigned short Day;
};

struct NMEA_ANGLE {
  unsigned short Degrees;
  unsigned short Minutes;
  unsigned short Seconds;
  unsigned short Hundredths;  // of a second
};

struct NMEA_LATITUDE {
  NMEA_ANGLE Angle;
  NORTHSOUTH Hemisphere;
};

struct NMEA_LONGITUDE {
  NMEA_ANGLE Angle;
  _eastwest Hemisphere;
};

// A small reader of one sentence, apart from the sentence library: field n read as text,
// number, letter, time hhmmss, date ddmmyy or angle ddmm.mmmm. Both "," and "*" separate
// fields, so the checksum digits are the field after the last data field.
class CNmeaSentence {
 public:
  explicit CNmeaSentence(const std::string& text) : Text(text) {}
  CNmeaSentence(const CNmeaSentence&) = default;
  CNmeaSentence& operator=(const CNmeaSentence&) = default;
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
  // The number of the field after the "*", or 0 when the sentence has none.
  int ChecksumFieldNumber() const;

  static unsigned long NmeaAngleToHundrethsOfSeconds(const NMEA_ANGLE angle);
  static unsigned long NmeaBearingToHundrethsOfDegrees(const double bearing);

  std::string Text;

 protected:
  // Field n as a view into Text, valid while Text is unchanged.
  std::string_view FieldView(int field) const;
  static int HexDigitToInt(char digit);
  static unsigned long HexValue(const std::string& text);
};
