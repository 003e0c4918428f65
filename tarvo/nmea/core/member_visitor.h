#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/enumerations.h"
#include "tarvo/nmea/core/utc_time.h"
#include "tarvo/platform/time_value.h"

class LATLONG;

/// Receives a decoder's members by name and typed value, in field order. Printers and JSON
/// writers implement it; the names come from the decoders' own field tables. Elements of an
/// array are visited with a null name.
class MemberVisitor {
 public:
  virtual ~MemberVisitor() = default;

  /// A text member.
  virtual void Text(const char* name, const std::string& value) = 0;
  /// A whole-number member.
  virtual void Integer(const char* name, long long value) = 0;
  /// A real-number member.
  virtual void Real(const char* name, double value) = 0;
  /// A time-of-day member, on the local date it was read on.
  virtual void Time(const char* name, const platform::TimeValue& value) = 0;
  /// A position member: latitude and longitude with their hemispheres.
  virtual void Position(const char* name, const LATLONG& value) = 0;
  /// An enumeration member: its value and its word, lower-case ("true", "east"; "unknown" for
  /// the unknown value; the letter for a code read from a table of letters).
  virtual void Enumeration(const char* name, int value, const char* word) = 0;
  /// A member of the NMEA true/false type (letters A and V): its value, empty when unknown.
  /// Visitors that do not override it see it as the enumeration it is held in: NMEA_TRUE
  /// "true", NMEA_FALSE "false", NMEA_UNKNOWN "unknown".
  virtual void Boolean(const char* name, std::optional<bool> value) {
    if (!value)
      Enumeration(name, NMEA_UNKNOWN, "unknown");
    else if (*value)
      Enumeration(name, NMEA_TRUE, "true");
    else
      Enumeration(name, NMEA_FALSE, "false");
  }
  /// A moment in UTC.
  virtual void Utc(const char* name, tarvo::nmea::UtcTime value) = 0;
  /// A member whose field the sentence left empty (or held a value out of range).
  virtual void Absent(const char* name) = 0;

  /// Whether a record that no sentence has filled since it was emptied (an unused slot of a
  /// fixed array, such as GSV's thirteen satellites) is walked, with the values Empty gave it.
  /// A visitor that leaves out what the sentence did not carry says no.
  virtual bool WalksUnreadRecords() const { return true; }

  /// An array member begins: its elements follow, each with a null name, until EndArray.
  virtual void BeginArray(const char* name) = 0;
  /// The array begun last ends.
  virtual void EndArray() = 0;
  /// A record (a group of members, such as one satellite of GSV) begins: its members follow,
  /// by name, until EndRecord.
  virtual void BeginRecord(const char* name) = 0;
  /// The record begun last ends.
  virtual void EndRecord() = 0;
};
