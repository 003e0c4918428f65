#pragma once

#include <string>

#include "tarvo/nmea/core/field_presence.h"
#include "tarvo/nmea/core/hex.h"
#include "tarvo/nmea/core/member_visitor.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/platform/format.h"

namespace tarvo::nmea {

/// A number in a hexadecimal field of no fixed width, as the system and signal ids of NMEA
/// 4.10 are sent ("1" ... "F"): hexadecimal digits only, written in upper case without padding, so
/// that a one-digit id stays one digit (HexCodec pads to four).
struct HexNumberCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, int& value) const {
    value = static_cast<int>(HexValue(s.Field(field).c_str()) & 0x7FFFFFFFu);
  }
  /// True when `text` is not hexadecimal digits alone: the field then counts as absent.
  bool OutOfRange(const std::string& text) const { return IsHexOutOfRange(text); }
  /// Appends `value` to `s` as its field text.
  void Write(CSENTENCE& s, const int& value) const { s += platform::Format("%X", value); }
  /// Sets `value` to the empty value.
  void Empty(int& value) const { value = 0; }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const int& value) const { v.Integer(name, value); }
};

}  // namespace tarvo::nmea
