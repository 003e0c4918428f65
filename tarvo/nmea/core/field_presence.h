#pragma once

#include <string>
#include <vector>

class CSENTENCE;

namespace tarvo::nmea {

/// Which data fields of the sentence a decoder last took in carried a value: field n is the
/// n-th after the address field. A field is absent when it is empty, lies beyond the end of
/// the sentence, or holds a number out of range (infinity, not-a-number, an overflow), so that
/// an empty field is told apart from a real 0. Before any sentence, and after Empty, no
/// record is held and every field reads as absent.
class FieldPresence {
 public:
  /// Records the fields of a sentence without its trailer, walking its text once.
  void Record(const CSENTENCE& data);
  /// Counts field `field` as absent from now on, though it held text.
  void MarkAbsent(int field);
  /// Forgets the record: every field reads as absent until the next Record.
  void Clear();

  /// Whether a sentence has been recorded since construction or the last Clear.
  bool IsRecorded() const { return recorded_; }
  /// 1 when the field carried a value, else 0.
  int IsFieldPresent(int field) const;
  /// True when none of `width` fields from `first` on carried a value.
  bool AreAllAbsent(int first, int width) const;

 private:
  std::vector<bool> present_;  ///< index 0 is the address field
  bool recorded_ = false;
};

/// Whether a field's text is no number, or none a double holds: text that breaks the grammar
/// (an optional sign, digits, at most one decimal point, nothing else: "2x68.8", "07726..4523",
/// "1e5", " 1") or a magnitude beyond a double. Numeric codecs count such a field as absent.
bool IsNumberOutOfRange(const std::string& text);
/// As IsNumberOutOfRange for a whole-number field: also a number no int holds.
bool IsIntegerOutOfRange(const std::string& text);
/// Whether a field's text is anything but hexadecimal digits.
bool IsHexOutOfRange(const std::string& text);
/// Whether a field's text is no UTC time of day "hhmmss" or "hhmmss.s...": hour below 24,
/// minute and second below 60, and 23:59:60 for a leap second.
bool IsTimeOutOfRange(const std::string& text);
/// Whether a field's text is no date "ddmmyy" that the calendar has.
bool IsDateOutOfRange(const std::string& text);

/// Whether the whole number a field's text reads as is `value`.
bool ReadsAsInteger(const std::string& text, int value);

/// Whether the whole number a field's text reads as is none of the choices: a choice codec
/// reads it as 0 and counts the field as absent, as it writes 0.
bool IsChoiceOutOfRange(const std::string& text, const std::vector<int>& choices);

}  // namespace tarvo::nmea
