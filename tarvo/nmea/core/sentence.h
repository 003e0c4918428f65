#pragma once

#include <string>
#include <string_view>

#include "tarvo/nmea/core/enumerations.h"
#include "tarvo/platform/time_value.h"

class LATLONG;

/// One NMEA 0183 sentence: "$", the address field, data fields each introduced by ",",
/// optionally "*" and two hexadecimal checksum digits, then CR LF.
///
/// Field 0 is the address field without its start character; field n is the text after the
/// n-th separator, where both "," and "*" separate, so the checksum digits are the field
/// after the last data field. CR and LF are not separators. Every reader is total: a missing
/// field, or a number that breaks the grammar, reads as empty text, 0, 0.0 or the unknown
/// enumerator.
class CSENTENCE {
 public:
  CSENTENCE() = default;
  CSENTENCE(const CSENTENCE&) = default;  ///< copies every member
  virtual ~CSENTENCE() = default;

  /// Field `field` as a truth value: "A" is NMEA_TRUE, "V" NMEA_FALSE, anything else unknown.
  virtual _NMEA0183_BOOLEAN Boolean(int field) const;
  /// The exclusive or of the characters after the start character, up to a "*", CR or LF.
  virtual unsigned char ComputeChecksum() const;
  /// Field `field` as the letter of a communications mode.
  virtual COMMUNICATIONS_MODE CommunicationsMode(int field) const;
  /// Field `field` as a number, read the same under any locale; 0.0 when empty or when the
  /// text is no number (an optional sign, digits, at most one decimal point, nothing else).
  virtual double Double(int field) const;
  /// Field `field` as "E" or "W".
  virtual _eastwest EastOrWest(int field) const;
  /// The text of field `field`; empty when the sentence has no such field.
  virtual const std::string Field(int field) const;
  /// Ends a written sentence: appends "*", the checksum in two hexadecimal digits, CR LF.
  virtual void Finish();
  /// The commas before the "*" or the end: any number of them, not only what 16 bits count.
  virtual int GetNumberOfDataFields() const;
  /// Field `field` as a whole number, a fraction dropped; 0 when empty or no number.
  virtual int Integer(int field) const;
  /// Whether the checksum digits in field `field` disagree with the sentence: NMEA_TRUE,
  /// NMEA_FALSE, or unknown when the field is empty.
  virtual _NMEA0183_BOOLEAN IsChecksumBad(int field) const;
  /// Field `field` as "L" or "R".
  virtual _leftright LeftOrRight(int field) const;
  /// Field `field` as "N" or "S".
  virtual NORTHSOUTH NorthOrSouth(int field) const;
  /// Field `field` as the letter of a reference.
  virtual REFERENCE Reference(int field) const;
  /// Field `field`, "hhmmss", as that local time of today (the leap second 23:59:60 as
  /// 23:59:59, on the same day); now when the field is no time of day (empty, shorter, garbled
  /// or out of range).
  virtual const platform::TimeValue Time(int field) const;
  /// Field `field` as the letter of a transducer type.
  virtual TRANSDUCER_TYPE TransducerType(int field) const;

  /// The sentence becomes `text`.
  virtual const CSENTENCE& operator=(const std::string& text);
  /// Takes the other's text.
  virtual const CSENTENCE& operator=(const CSENTENCE& other);
  /// @{
  /// Appends "," and the value as the sentence types write it: a number with three decimals,
  /// a time as "hhmmss", an enumerator as its letter, a position as its four fields.
  virtual const CSENTENCE& operator+=(TRANSDUCER_TYPE value);
  virtual const CSENTENCE& operator+=(const platform::TimeValue& value);
  virtual const CSENTENCE& operator+=(NORTHSOUTH value);
  virtual const CSENTENCE& operator+=(_NMEA0183_BOOLEAN value);
  virtual const CSENTENCE& operator+=(const LATLONG& value);
  virtual const CSENTENCE& operator+=(_eastwest value);
  virtual const CSENTENCE& operator+=(COMMUNICATIONS_MODE value);
  virtual const CSENTENCE& operator+=(int value);
  virtual const CSENTENCE& operator+=(double value);
  virtual const CSENTENCE& operator+=(const std::string& text);
  /// @}

  /// The sentence's text.
  operator std::string() const { return Text; }

  /// The number of the field that follows the "*", where the checksum digits stand, or 0 when
  /// the sentence has no "*". Receivers add fields over the NMEA versions (the mode letter
  /// of RMC, GLL and VTG since 2.3), so the checksum is found where it is, not at a number
  /// fixed per sentence type.
  int ChecksumFieldNumber() const;

  /// The sentence up to its "*" or line end: the text its data fields are read from, so that a
  /// sentence shorter than its type's layout reads its missing fields as empty, not as the
  /// checksum digits, and its last field carries no CR LF.
  CSENTENCE WithoutTrailer() const;

  std::string Text;  ///< the whole sentence, as read or as written so far

 protected:
  /// The field whose first character is at `start`: up to the next separator or NUL. A view
  /// into Text, valid while Text is unchanged.
  std::string_view FieldStartingAt(std::size_t start) const;
};

namespace tarvo::nmea {

/// "," and "*" end a field; CR and LF do not.
inline bool IsFieldSeparator(char character) {
  return character == ',' || character == '*';
}

}  // namespace tarvo::nmea
