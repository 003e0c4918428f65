#pragma once

#include <string>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"

class CSENTENCE;

/// Angles are held in the NMEA form: degrees times 100 plus minutes (48 degrees 7.038 minutes
/// is 4807.038). The hemisphere is a separate member; the sign is not used for it. A negative
/// angle is the positive one mirrored: -4807.038 gives -48.1173 decimal degrees, -48 whole
/// degrees and 7.038 minutes.
class CDegreesMinutes {
 public:
  CDegreesMinutes() = default;
  ~CDegreesMinutes() = default;

  /// The angle in degrees: 4807.038 gives 48.1173.
  double DecimalDegrees() const;
  /// The minutes of the angle with their fraction: 4807.038 gives 7.038.
  double Minutes() const;
  /// The whole degrees of the angle: 4807.038 gives 48.
  int WholeDegrees() const;

  double Angle = 0.0;  ///< degrees times 100 plus minutes
};

namespace tarvo::nmea {

/// The hemisphere letters of a coordinate and the width its angle is written in.
struct NorthSouthLetters {
  static constexpr char kFirst = 'N';      ///< NORTH
  static constexpr char kSecond = 'S';     ///< SOUTH
  static constexpr int kWidth = 13;        ///< characters of "ddmm.mmmmmmmm"
  static constexpr int kMostDegrees = 90;  ///< the largest angle a latitude has
};

/// The hemisphere letters of a longitude and the width its angle is written in.
struct EastWestLetters {
  static constexpr char kFirst = 'E';       ///< EAST
  static constexpr char kSecond = 'W';      ///< WEST
  static constexpr int kWidth = 14;         ///< characters of "dddmm.mmmmmmmm"
  static constexpr int kMostDegrees = 180;  ///< the largest angle a longitude has
};

/// Whether an angle field and a hemisphere field make a coordinate: the angle degrees times
/// 100 plus minutes ("4807.038") without a sign, its minutes below 60 and its size at most
/// the coordinate's largest angle; the hemisphere exactly one of its two letters.
template <class Letters>
bool IsCoordinateWellFormed(std::string_view angle, std::string_view hemisphere);

/// A latitude or a longitude: the two differ only in their hemisphere letters and the width
/// they are written in. Hemisphere is 1 for the first letter, 2 for the second and 0 when the
/// sentence gives neither, as the enumerators NORTHSOUTH and _eastwest number them.
template <class Letters>
class Coordinate : public CDegreesMinutes {
 public:
  virtual ~Coordinate() = default;

  /// Angle 0, no hemisphere.
  virtual void Empty();
  /// 1 when the hemisphere is known, else 0.
  virtual int IsDataValid() const;
  /// Reads the angle from field `value_field` and the hemisphere letter from
  /// `hemisphere_field`. Fields that make no coordinate (IsCoordinateWellFormed: an empty or
  /// garbled angle, one out of range, another letter) leave it empty: no angle, no hemisphere.
  virtual void Parse(int value_field, int hemisphere_field, const CSENTENCE& sentence);
  /// Sets the angle (NMEA form) and the hemisphere from its letter; another letter, or none,
  /// leaves the hemisphere unknown.
  virtual void Set(double value, const char* hemisphere);
  /// Appends two fields: the angle with eight decimals, and the hemisphere letter (empty when
  /// unknown).
  virtual void Write(CSENTENCE& sentence) const;

  /// The angle in decimal degrees with the hemisphere as its sign: negative south and west,
  /// positive north, east and when the sentence gave no hemisphere.
  double SignedDecimalDegrees() const;

  /// Sets angle and hemisphere from an angle in radians; zero counts as the second
  /// hemisphere (south, west).
  void vSetRadius(double radians);

  double Value = 0.0;  ///< the angle as Write writes it; the same as Angle
  int Hemisphere = 0;  ///< 1 for the first letter (N, E), 2 for the second (S, W), 0 unknown

 protected:
  Coordinate() = default;
  Coordinate(const Coordinate&) = default;  ///< copies every member
  /// Angle takes the other's Value, as the assignment of the classes below always has.
  void Assign(const Coordinate& other);
};

extern template class Coordinate<NorthSouthLetters>;
extern template class Coordinate<EastWestLetters>;

}  // namespace tarvo::nmea

/// Hemisphere holds a NORTHSOUTH.
class CLatitude : public tarvo::nmea::Coordinate<tarvo::nmea::NorthSouthLetters> {
 public:
  CLatitude() = default;
  CLatitude(const CLatitude&) = default;  ///< copies every member
  ~CLatitude() override = default;

  /// Takes the other's angle and hemisphere.
  virtual const CLatitude& operator=(const CLatitude& other);
};

/// Hemisphere holds an _eastwest.
class CLongitude : public tarvo::nmea::Coordinate<tarvo::nmea::EastWestLetters> {
 public:
  CLongitude() = default;
  CLongitude(const CLongitude&) = default;  ///< copies every member
  ~CLongitude() override = default;

  /// Takes the other's angle and hemisphere.
  virtual const CLongitude& operator=(const CLongitude& other);
};

/// A position: latitude and longitude, read from and written as four sentence fields.
class LATLONG {
 public:
  LATLONG() { Empty(); }
  LATLONG(const LATLONG&) = default;  ///< copies every member
  virtual ~LATLONG() = default;

  /// Empties both halves.
  virtual void Empty();
  /// Returns 1 when both halves are coordinates; both are parsed either way, and a half whose
  /// fields make no coordinate is left empty.
  virtual int Parse(int latitude_field, int north_south_field, int longitude_field,
                    int east_west_field, const CSENTENCE& sentence);
  /// "Latitude 48  7.03800 North, Longitude 11 31.00000 East", or, when either half lacks
  /// its hemisphere (empty position fields), kPositionNotAvailable.
  virtual std::string PlainEnglish() const;
  /// What PlainEnglish says of a position without a hemisphere.
  static constexpr const char* kPositionNotAvailable = "a position that is not available";
  /// Appends the four fields: latitude, N or S, longitude, E or W.
  virtual void Write(CSENTENCE& sentence) const;
  /// Takes both halves of the other.
  virtual const LATLONG& operator=(const LATLONG& other);

  CLatitude Latitude;    ///< the north-south half
  CLongitude Longitude;  ///< the east-west half
};
