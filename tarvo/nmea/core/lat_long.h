#pragma once

#include <string>

#include "tarvo/nmea/core/enumerations.h"

class CSENTENCE;

// Angles are held in the NMEA form: degrees times 100 plus minutes (48 degrees 7.038 minutes
// is 4807.038). The hemisphere is a separate member; the sign is not used for it.
class CDegreesMinutes {
 public:
  CDegreesMinutes() = default;
  ~CDegreesMinutes() = default;

  double DecimalDegrees() const;
  double Minutes() const;
  int WholeDegrees() const;

  double Angle = 0.0;
};

class CLatitude : public CDegreesMinutes {
 public:
  CLatitude() = default;
  CLatitude(const CLatitude&) = default;
  virtual ~CLatitude() = default;

  virtual void Empty();
  virtual int IsDataValid() const;
  virtual void Parse(int value_field, int hemisphere_field, const CSENTENCE& sentence);
  virtual void Set(double value, const char* hemisphere);
  virtual void Write(CSENTENCE& sentence) const;
  virtual const CLatitude& operator=(const CLatitude& other);

  // Sets angle and hemisphere from an angle in radians; zero counts as south.
  void vSetRadius(double radians);

  double Value = 0.0;
  int Hemisphere = NS_UNKNOWN;  // a NORTHSOUTH
};

class CLongitude : public CDegreesMinutes {
 public:
  CLongitude() = default;
  CLongitude(const CLongitude&) = default;
  virtual ~CLongitude() = default;

  virtual void Empty();
  virtual int IsDataValid() const;
  virtual void Parse(int value_field, int hemisphere_field, const CSENTENCE& sentence);
  virtual void Set(double value, const char* hemisphere);
  virtual void Write(CSENTENCE& sentence) const;
  virtual const CLongitude& operator=(const CLongitude& other);

  // Sets angle and hemisphere from an angle in radians; zero counts as west.
  void vSetRadius(double radians);

  double Value = 0.0;
  int Hemisphere = EW_UNKNOWN;  // an _eastwest
};

// A position: latitude and longitude, read from and written as four sentence fields.
class LATLONG {
 public:
  LATLONG() { Empty(); }
  LATLONG(const LATLONG&) = default;
  virtual ~LATLONG() = default;

  virtual void Empty();
  // Returns 1 when both halves have a known hemisphere; both are parsed either way.
  virtual int Parse(int latitude_field, int north_south_field, int longitude_field,
                    int east_west_field, const CSENTENCE& sentence);
  // "Latitude 48  7.03800 North, Longitude 11 31.00000 East"
  virtual std::string PlainEnglish() const;
  virtual void Write(CSENTENCE& sentence) const;
  virtual const LATLONG& operator=(const LATLONG& other);

  CLatitude Latitude;
  CLongitude Longitude;
};
