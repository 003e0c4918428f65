/*
 * Splits a sentence's text into numbered fields, converts them to typed values, and builds
 * sentences by appending values. Text is the only state: readers scan it afresh through Field, so
 * nothing needs refreshing after it changes. Writing starts by assigning the header, goes on with
 * one += per value and ends with a single Finish, since anything appended later would land behind
 * the checksum.
 */
#include "tarvo/nmea/core/sentence.h"

#include <algorithm>
#include <climits>

#include "tarvo/nmea/core/checksum.h"
#include "tarvo/nmea/core/field_presence.h"
#include "tarvo/nmea/core/hex.h"
#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/letters.h"
#include "tarvo/nmea/core/time_of_day.h"
#include "tarvo/platform/format.h"

using tarvo::nmea::EnumeratorOfLetter;
using tarvo::nmea::IsFieldSeparator;
using tarvo::nmea::LetterOfEnumerator;

const std::string CSENTENCE::Field(int field) const {
  if (field < 0) return {};
  const std::size_t length = Text.size();
  std::size_t index = 1;  // the start character is never part of a field
  int separators = 0;
  // Stops just past the separator that opens the field. In "$GPGLL,4916.45,N*31", field 2 starts
  // after the second comma and reads "N", while field 3 starts after the "*" and reads "31".
  while (separators < field && index < length) {
    if (IsFieldSeparator(Text[index])) ++separators;
    ++index;
  }
  // The text ran out before enough separators were found. "$GPGLL," has an empty field 1 but no
  // field 2; callers get empty text for both.
  if (separators != field) return {};
  return std::string(FieldStartingAt(index));
}

std::string_view CSENTENCE::FieldStartingAt(std::size_t start) const {
  std::size_t end = start;
  while (end < Text.size() && !IsFieldSeparator(Text[end]) && Text[end] != '\0') ++end;
  // Also covers a start past the end, as for field 0 of an empty Text, where start is 1 and substr
  // would throw.
  return start < end ? std::string_view(Text).substr(start, end - start) : std::string_view();
}

_NMEA0183_BOOLEAN CSENTENCE::Boolean(int field) const {
  return EnumeratorOfLetter<_NMEA0183_BOOLEAN>(Field(field));
}

NORTHSOUTH CSENTENCE::NorthOrSouth(int field) const {
  return EnumeratorOfLetter<NORTHSOUTH>(Field(field));
}

_eastwest CSENTENCE::EastOrWest(int field) const {
  return EnumeratorOfLetter<_eastwest>(Field(field));
}

_leftright CSENTENCE::LeftOrRight(int field) const {
  return EnumeratorOfLetter<_leftright>(Field(field));
}

REFERENCE CSENTENCE::Reference(int field) const {
  return EnumeratorOfLetter<REFERENCE>(Field(field));
}

TRANSDUCER_TYPE CSENTENCE::TransducerType(int field) const {
  return EnumeratorOfLetter<TRANSDUCER_TYPE>(Field(field));
}

COMMUNICATIONS_MODE CSENTENCE::CommunicationsMode(int field) const {
  return EnumeratorOfLetter<COMMUNICATIONS_MODE>(Field(field));
}

double CSENTENCE::Double(int field) const {
  return tarvo::nmea::ReadDouble(Field(field));
}

int CSENTENCE::Integer(int field) const {
  return tarvo::nmea::ReadInteger(Field(field));
}

const platform::TimeValue CSENTENCE::Time(int field) const {
  // Read once, so the fallback and the conversion below work from the same moment.
  const platform::TimeValue now = platform::TimeValue::Now();
  const std::string text = Field(field);
  if (tarvo::nmea::IsTimeOutOfRange(text)) return now;
  return tarvo::nmea::TimeOfDay(text, now);
}

int CSENTENCE::GetNumberOfDataFields() const {
  std::size_t commas = 0;
  // Starts at 1 as Field does, so both skip the start character and their field numbers agree.
  for (std::size_t index = 1; index < Text.size() && Text[index] != '*'; ++index) {
    if (Text[index] == ',') ++commas;
  }
  // Field numbers are ints: the count stops one below the largest, so that the number of the
  // checksum field after the data fields is still one.
  return static_cast<int>(std::min(commas, static_cast<std::size_t>(INT_MAX - 1)));
}

unsigned char CSENTENCE::ComputeChecksum() const {
  return tarvo::nmea::ChecksumOf(Text);
}

_NMEA0183_BOOLEAN CSENTENCE::IsChecksumBad(int field) const {
  return tarvo::nmea::IsChecksumBad(
      Text, Field(field), [](const std::string& digits) { return HexValue(digits.c_str()); });
}

int CSENTENCE::ChecksumFieldNumber() const {
  if (Text.find('*', 1) == std::string::npos) return 0;
  // The "*" is the next separator after the last comma: "$GPGLL,4916.45,N*31" has two commas, so
  // its checksum digits are field 3.
  return GetNumberOfDataFields() + 1;
}

CSENTENCE CSENTENCE::WithoutTrailer() const {
  CSENTENCE data;
  data.Text = Text.substr(0, tarvo::nmea::TrailerStart(Text));
  return data;
}

void CSENTENCE::Finish() {
  // The checksum is computed before the append, so it covers the text without this trailer.
  // Padding keeps two digits: a checksum of 10 gives "*0A".
  Text += platform::Format("*%02X%c%c", ComputeChecksum(), 13, 10);
}

const CSENTENCE& CSENTENCE::operator=(const std::string& text) {
  Text = text;
  return *this;
}

const CSENTENCE& CSENTENCE::operator=(const CSENTENCE& other) {
  Text = other.Text;
  return *this;
}

const CSENTENCE& CSENTENCE::operator+=(const std::string& text) {
  // The comma goes in even when the text is empty, which keeps the fields after it at their
  // numbers.
  Text += ',';
  Text += text;
  return *this;
}

const CSENTENCE& CSENTENCE::operator+=(double value) {
  // Three decimals whatever the value: 12.5 is appended as ",12.500".
  return *this += tarvo::nmea::FormatFixed(value, 3);
}

const CSENTENCE& CSENTENCE::operator+=(int value) {
  return *this += std::to_string(value);
}

const CSENTENCE& CSENTENCE::operator+=(NORTHSOUTH value) {
  return *this += std::string(LetterOfEnumerator(value));
}

const CSENTENCE& CSENTENCE::operator+=(_eastwest value) {
  return *this += std::string(LetterOfEnumerator(value));
}

const CSENTENCE& CSENTENCE::operator+=(_NMEA0183_BOOLEAN value) {
  return *this += std::string(LetterOfEnumerator(value));
}

const CSENTENCE& CSENTENCE::operator+=(TRANSDUCER_TYPE value) {
  return *this += std::string(LetterOfEnumerator(value));
}

const CSENTENCE& CSENTENCE::operator+=(COMMUNICATIONS_MODE value) {
  return *this += std::string(LetterOfEnumerator(value));
}

const CSENTENCE& CSENTENCE::operator+=(const platform::TimeValue& value) {
  return *this += value.Format("%H%M%S");
}

const CSENTENCE& CSENTENCE::operator+=(const LATLONG& value) {
  // No comma is added here, because the position appends its own fields to the sentence.
  value.Write(*this);
  return *this;
}
