/*
 * Records which fields of a sentence hold text, and judges whether a field's text is usable as a
 * number, time, date or choice. Record replaces the whole record in one walk, MarkAbsent can then
 * withdraw single fields, and the queries read the result. The free functions keep no state.
 */
#include "tarvo/nmea/core/field_presence.h"

#include <algorithm>

#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/nmea/core/utc_fields.h"

namespace tarvo::nmea {

void FieldPresence::Record(const CSENTENCE& data) {
  present_.clear();
  recorded_ = true;
  const std::string& text = data.Text;
  // A field ends at a NUL as the field reader's text does; CR and LF are no value.
  bool has_characters = false;
  bool ended = false;
  // Starting past the start character makes the address field 0. "$GPXTE,A,,0" records true, true,
  // false, true: a 0 is a value.
  for (std::size_t index = 1; index < text.size(); ++index) {
    const char character = text[index];
    if (character == ',' || character == '*') {
      present_.push_back(has_characters);
      has_characters = ended = false;
    } else if (character == '\0') {
      ended = true;
    } else if (!ended && character != '\r' && character != '\n') {
      has_characters = true;
    }
  }
  // The last field has no separator after it, so it is added here; even an empty text gives one
  // absent field.
  present_.push_back(has_characters);
}

void FieldPresence::MarkAbsent(int field) {
  if (field >= 0 && static_cast<std::size_t>(field) < present_.size()) present_[field] = false;
}

void FieldPresence::Clear() {
  present_.clear();
  recorded_ = false;
}

int FieldPresence::IsFieldPresent(int field) const {
  return field >= 0 && static_cast<std::size_t>(field) < present_.size() && present_[field] ? 1 : 0;
}

// Fields past the sentence's end count as absent, so a range that overruns it can still be true,
// as is a width of 0.
bool FieldPresence::AreAllAbsent(int first, int width) const {
  for (int field = first; field < first + width; ++field)
    if (IsFieldPresent(field)) return false;
  return true;
}

bool IsNumberOutOfRange(const std::string& text) {
  return ReadDoubleChecked(text).out_of_range;
}

bool IsIntegerOutOfRange(const std::string& text) {
  return ReadIntegerChecked(text).out_of_range;
}

bool IsHexOutOfRange(const std::string& text) {
  return !IsWellFormedHex(text);
}

bool IsTimeOutOfRange(const std::string& text) {
  return !TimeOfDayOfField(text).has_value();
}

bool IsDateOutOfRange(const std::string& text) {
  return !DateOfDdMmYy(text).has_value();
}

bool ReadsAsInteger(const std::string& text, int value) {
  return ReadInteger(text) == value;
}

bool IsChoiceOutOfRange(const std::string& text, const std::vector<int>& choices) {
  const IntegerReading read = ReadIntegerChecked(text);
  // A reading that is out of range is refused first, so its value cannot match a choice by chance.
  return read.out_of_range ||
         std::find(choices.begin(), choices.end(), read.value) == choices.end();
}

}  // namespace tarvo::nmea
