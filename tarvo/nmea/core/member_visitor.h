#pragma once

#include <string>

#include "tarvo/nmea/core/utc_time.h"
#include "tarvo/platform/time_value.h"

class LATLONG;

/// Receives a decoder's members by name and typed value, in field order. Printers and JSON
/// writers implement it; the names come from the decoders' own field tables. Elements of an
/// array are visited with a null name.
class MemberVisitor {
 public:
  virtual ~MemberVisitor() = default;

  virtual void Text(const char* name, const std::string& value) = 0;
  virtual void Integer(const char* name, long long value) = 0;
  virtual void Real(const char* name, double value) = 0;
  virtual void Time(const char* name, const platform::TimeValue& value) = 0;
  virtual void Position(const char* name, const LATLONG& value) = 0;
  /// An enumeration member: its value and the name of its enumerator.
  virtual void Enumeration(const char* name, int value, const char* enumerator) = 0;
  /// A moment in UTC.
  virtual void Utc(const char* name, tarvo::nmea::UtcTime value) = 0;
  /// A member whose field the sentence left empty (or held a value out of range).
  virtual void Absent(const char* name) = 0;

  /// Whether a record that no sentence has filled since it was emptied (an unused slot of a
  /// fixed array, such as GSV's thirteen satellites) is walked, with the values Empty gave it.
  /// A visitor that leaves out what the sentence did not carry says no.
  virtual bool WalksUnreadRecords() const { return true; }

  virtual void BeginArray(const char* name) = 0;
  virtual void EndArray() = 0;
  virtual void BeginRecord(const char* name) = 0;
  virtual void EndRecord() = 0;
};
