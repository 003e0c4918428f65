#pragma once

// The shared mechanism of the decoders: a decoder (or a record of repeated fields) lists its
// members in a field table, and Parse, Write, Empty, assignment and the member walk of
// printers all come from that one table.
//
//   const FieldTable<HDT>& HDT::Fields() {
//     static const FieldTable<HDT> table{
//         DoubleField(&HDT::TrueHeading, 1, "TrueHeading"),
//         FixedText("T"),  // reference letter: always written, never read
//     };
//     return table;
//   }
//
// Rows are in the order Write appends them; Parse reads them in the same order. The few
// exceptions a decoder has are stated on its row (KeptByEmpty, NotAssigned, ...) or, when
// rarer, by a small codec of its own: any type with kWidth, Read and Visit, and Write and
// Empty where the member is written and emptied, serves (see CheckCodec).

#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "tarvo/nmea/core/field_presence.h"
#include "tarvo/nmea/core/hex.h"
#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/letters.h"
#include "tarvo/nmea/core/member_visitor.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/nmea/core/time_of_day.h"

namespace tarvo::nmea {

/// A field that Write fills with fixed text (a unit or reference letter) and Parse skips.
struct FixedText {
  /// The row writes `text` as its field.
  explicit FixedText(const char* text) : text(text) {}
  const char* text;  ///< the text written
};

/// One row of a field table.
template <class Owner>
struct FieldSpec {
  FieldSpec() = default;
  /// A row that writes `fixed` and reads nothing.
  FieldSpec(FixedText fixed)  // NOLINT(google-explicit-constructor): rows read as a table
      : write([text = fixed.text](const Owner&, CSENTENCE& sentence) {
          sentence += std::string(text);
        }) {}

  /// Empty leaves the member as it is.
  FieldSpec KeptByEmpty() && {
    empty = nullptr;
    return std::move(*this);
  }
  /// Assignment leaves the destination's member as it is.
  FieldSpec NotAssigned() && {
    assign = nullptr;
    return std::move(*this);
  }
  /// Read but never written back.
  FieldSpec NotWritten() && {
    write = nullptr;
    return std::move(*this);
  }
  /// Not read from the sentence: the decoder sets the member itself (a looked-up name).
  FieldSpec NotRead() && {
    parse = nullptr;
    return std::move(*this);
  }

  const char* name = nullptr;  ///< the member's name, for visitors; null for a row without a member
  /// The fields the member is read from, counted from the owner's first field; -1 when the
  /// row reads fields of its own choosing.
  int field = -1;
  int width = 0;  ///< how many fields the member takes
  /// Whether field `field` of a sentence, one of the member's fields which start at
  /// `member_field`, holds text the member cannot take (a number that breaks the grammar or its
  /// range), so that the field counts as absent; null when every text is taken.
  std::function<bool(const CSENTENCE& sentence, int member_field, int field)> out_of_range;
  /// Whether the member still holds the value Empty gives it; null when that cannot be told.
  std::function<bool(const Owner&)> holds_empty;
  /// Reads the member from a sentence whose first field is `first_field`; null: not read.
  std::function<void(Owner&, const CSENTENCE&, int first_field)> parse;
  /// Appends the member's fields to a sentence; null: not written.
  std::function<void(const Owner&, CSENTENCE&)> write;
  std::function<void(Owner&)> empty;  ///< sets the member to its empty value; null: Empty keeps it
  /// Copies the member from another owner; null: assignment keeps it.
  std::function<void(Owner&, const Owner&)> assign;
  /// Shows the member to a visitor; null: not shown.
  std::function<void(const Owner&, MemberVisitor&)> visit;
};

/// The rows of one decoder or record. Field numbers of a record count from its first field.
template <class Owner>
class FieldTable {
 public:
  /// The table of `rows`, in the order they are written and read.
  FieldTable(std::initializer_list<FieldSpec<Owner>> rows) : rows_(rows) {}

  /// Reads every member from `sentence`, the owner's fields counted from `first_field`.
  void Parse(Owner& owner, const CSENTENCE& sentence, int first_field = 0) const {
    for (const auto& row : rows_)
      if (row.parse) row.parse(owner, sentence, first_field);
  }
  /// As Parse, and a member whose fields all hold text it cannot take (as `presence`, recorded
  /// by RecordPresence, says) gets its empty value, exactly as when its fields are empty.
  void Parse(Owner& owner, const CSENTENCE& sentence, const FieldPresence& presence,
             int first_field = 0) const {
    for (const auto& row : rows_) {
      if (!row.parse) continue;
      if (row.out_of_range && row.empty && WasAbsent(row, presence, first_field))
        row.empty(owner);
      else
        row.parse(owner, sentence, first_field);
    }
  }
  /// Appends every member's fields to `sentence`, in row order.
  void Write(const Owner& owner, CSENTENCE& sentence) const {
    for (const auto& row : rows_)
      if (row.write) row.write(owner, sentence);
  }
  /// As Write, and a member read from fields that were all absent, and still holding its empty
  /// value, is written as empty fields again rather than as its empty value (0.000).
  void Write(const Owner& owner, CSENTENCE& sentence, const FieldPresence& presence,
             int first_field = 0) const {
    for (const auto& row : rows_) {
      if (!row.write) continue;
      if (WasAbsent(row, presence, first_field) && row.holds_empty && row.holds_empty(owner)) {
        for (int i = 0; i < row.width; ++i) sentence += std::string();
      } else {
        row.write(owner, sentence);
      }
    }
  }
  /// Sets every member to its empty value, but those whose rows keep them.
  void Empty(Owner& owner) const {
    for (const auto& row : rows_)
      if (row.empty) row.empty(owner);
  }
  /// Copies every member from `other`, but those whose rows keep them.
  void Assign(Owner& owner, const Owner& other) const {
    for (const auto& row : rows_)
      if (row.assign) row.assign(owner, other);
  }
  /// Records which data fields of a sentence (without its trailer) carried a value: the
  /// empty ones and those whose number is out of range for their member are absent.
  void RecordPresence(const CSENTENCE& sentence, FieldPresence& presence,
                      int first_field = 0) const {
    presence.Record(sentence);
    for (const auto& row : rows_) {
      if (!row.out_of_range || row.field < 0) continue;
      const int member_field = first_field + row.field;
      for (int field = member_field; field < member_field + row.width; ++field) {
        if (presence.IsFieldPresent(field) && row.out_of_range(sentence, member_field, field))
          presence.MarkAbsent(field);
      }
    }
  }
  /// Shows every member to `visitor`, in row order.
  void Visit(const Owner& owner, MemberVisitor& visitor) const {
    for (const auto& row : rows_)
      if (row.visit) row.visit(owner, visitor);
  }
  /// As Visit, and a member read from fields that were all absent in the recorded sentence is
  /// shown to the visitor as Absent instead of its empty value.
  void Visit(const Owner& owner, MemberVisitor& visitor, const FieldPresence& presence,
             int first_field = 0) const {
    for (const auto& row : rows_) {
      if (!row.visit) continue;
      if (WasAbsent(row, presence, first_field) && row.name != nullptr)
        visitor.Absent(row.name);
      else
        row.visit(owner, visitor);
    }
  }

 private:
  /// Whether the row read its member from fields that were all absent in the recorded sentence.
  static bool WasAbsent(const FieldSpec<Owner>& row, const FieldPresence& presence,
                        int first_field) {
    return presence.IsRecorded() && row.parse && row.field >= 0 &&
           presence.AreAllAbsent(first_field + row.field, row.width);
  }

  std::vector<FieldSpec<Owner>> rows_;
};

/// Whether a codec judges field text: by the text alone, `bool OutOfRange(const std::string&)`,
/// or, where a field's meaning depends on the fields beside it (a position's angle and its
/// hemisphere), `bool OutOfRange(const CSENTENCE&, int member_field, int field)`.
template <class Codec>
concept JudgesFieldText = requires(const Codec& codec, const std::string& text) {
  { codec.OutOfRange(text) } -> std::convertible_to<bool>;
};
template <class Codec>
concept JudgesFieldInSentence = requires(const Codec& codec, const CSENTENCE& s) {
  { codec.OutOfRange(s, 0, 0) } -> std::convertible_to<bool>;
};

/// Whether field `field` of `s`, one of a member's fields from `member_field` on, holds text
/// the codec cannot take; false for a codec that takes any text.
template <class Codec>
bool IsFieldOutOfRange(const Codec& codec, const CSENTENCE& s, int member_field, int field) {
  if constexpr (JudgesFieldInSentence<Codec>)
    return codec.OutOfRange(s, member_field, field);
  else if constexpr (JudgesFieldText<Codec>)
    return codec.OutOfRange(s.Field(field));
  else
    return false;
}

// Codecs: how one value is read from its field(s), written, emptied and shown to a visitor.
// A codec without Write makes a member that is never written; one without Empty, a member
// that Empty keeps. Width is the number of fields one value takes.

/// A text member, the field as it stands.
struct TextCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, std::string& value) const { value = s.Field(field); }
  /// Appends `value` to `s` as its field text.
  void Write(CSENTENCE& s, const std::string& value) const { s += value; }
  /// Clears `value`.
  void Empty(std::string& value) const { value.clear(); }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const std::string& value) const {
    v.Text(name, value);
  }
};

/// A time of day as sent, "hhmmss" or "hhmmss.ss": the field as it stands when it is a time
/// of day in range; anything else counts as absent and reads as empty text.
struct TimeTextCodec : TextCodec {
  /// True when `text` is no time of day: the field then counts as absent.
  bool OutOfRange(const std::string& text) const { return IsTimeOutOfRange(text); }
};

/// A date as sent, "ddmmyy": the field as it stands when it is a date the calendar has;
/// anything else counts as absent and reads as empty text.
struct DdMmYyTextCodec : TextCodec {
  /// True when `text` is no date: the field then counts as absent.
  bool OutOfRange(const std::string& text) const { return IsDateOutOfRange(text); }
};

/// Any integer member, read with Integer and truncated to the member's width. A fraction in
/// the field is dropped.
struct IntegerCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  /// True when `text` breaks the number grammar or no int holds it: the field counts as absent.
  bool OutOfRange(const std::string& text) const { return IsIntegerOutOfRange(text); }
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  template <class Value>
  void Read(const CSENTENCE& s, int field, Value& value) const {
    value = static_cast<Value>(s.Integer(field));
  }
  /// Appends `value` to `s` as its field text.
  template <class Value>
  void Write(CSENTENCE& s, const Value& value) const {
    if constexpr (std::is_same_v<Value, int>)
      s += value;
    else
      s += std::to_string(value);
  }
  /// Sets `value` to the empty value.
  template <class Value>
  void Empty(Value& value) const {
    value = 0;
  }
  /// Shows `value` to `v` as the member `name`.
  template <class Value>
  void Visit(MemberVisitor& v, const char* name, const Value& value) const {
    v.Integer(name, static_cast<long long>(value));
  }
};

/// An integer whose empty field means "absent": read as `absent`, written as an empty field. A
/// field that reads as `absent` itself ("-1" for a missing signal-to-noise ratio) is absent too.
struct OptionalIntegerCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  int absent = 0;                   ///< the value that stands for "absent"
  /// True when `text` holds no value the member can take: the field then counts as absent.
  bool OutOfRange(const std::string& text) const {
    return IsIntegerOutOfRange(text) || ReadsAsInteger(text, absent);
  }
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, int& value) const {
    value = s.Field(field).empty() ? absent : s.Integer(field);
  }
  /// Appends `value` to `s` as its field text.
  void Write(CSENTENCE& s, const int& value) const {
    if (value == absent)
      s += std::string();
    else
      s += value;
  }
  /// Sets `value` to the empty value.
  void Empty(int& value) const { value = absent; }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const int& value) const { v.Integer(name, value); }
};

/// An integer code limited to a few values: anything else reads as 0, and 0 is written as an
/// empty field.
struct IntegerChoiceCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  std::vector<int> allowed;         ///< the values the member may take; any other reads as 0
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, int& value) const {
    const int read = s.Integer(field);
    value = 0;
    for (int choice : allowed)
      if (choice == read) value = read;
  }
  /// A number outside the choices is read as 0: the field counts as absent.
  bool OutOfRange(const std::string& text) const { return IsChoiceOutOfRange(text, allowed); }
  /// Appends `value` to `s` as its field text.
  void Write(CSENTENCE& s, const int& value) const {
    if (value == 0)
      s += std::string();
    else
      s += value;
  }
  /// Sets `value` to the empty value.
  void Empty(int& value) const { value = 0; }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const int& value) const { v.Integer(name, value); }
};

/// A double member, read with Double and written with three decimals.
struct DoubleCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  /// True when `text` holds no value the member can take: the field then counts as absent.
  bool OutOfRange(const std::string& text) const { return IsNumberOutOfRange(text); }
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  template <class Value>
  void Read(const CSENTENCE& s, int field, Value& value) const {
    value = static_cast<Value>(s.Double(field));
  }
  /// Appends `value` to `s` as its field text.
  void Write(CSENTENCE& s, const double& value) const { s += value; }
  /// Sets `value` to the empty value.
  void Empty(double& value) const { value = 0.0; }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const double& value) const { v.Real(name, value); }
};

/// An unsigned member held in a hexadecimal field (hexadecimal digits only in, "%04lX" out).
struct HexCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  template <class Value>
  void Read(const CSENTENCE& s, int field, Value& value) const {
    const std::string text = s.Field(field);
    value = IsHexOutOfRange(text) ? Value{} : static_cast<Value>(HexValue(text.c_str()));
  }
  /// True when `text` is not hexadecimal digits alone: the field then counts as absent.
  bool OutOfRange(const std::string& text) const { return IsHexOutOfRange(text); }
  /// Appends `value` to `s` as its field text.
  template <class Value>
  void Write(CSENTENCE& s, const Value& value) const {
    s += Hex(value);
  }
  /// Sets `value` to the empty value.
  template <class Value>
  void Empty(Value& value) const {
    value = 0;
  }
  /// Shows `value` to `v` as the member `name`.
  template <class Value>
  void Visit(MemberVisitor& v, const char* name, const Value& value) const {
    v.Integer(name, static_cast<long long>(value));
  }
};

/// A field enumeration, read as the enumerator whose letter is the whole field. Text that is no
/// enumerator's letter reads as the unknown one, written as an empty field: it counts as absent.
template <class Enumeration>
struct LetterCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, Enumeration& value) const {
    value = EnumeratorOfLetter<Enumeration>(s.Field(field));
  }
  /// True when `text` holds no value the member can take: the field then counts as absent.
  bool OutOfRange(const std::string& text) const { return !IsLetterOf<Enumeration>(text); }
  /// Appends `value` to `s` as its field text.
  void Write(CSENTENCE& s, const Enumeration& value) const {
    s += std::string(LetterOfEnumerator(value));
  }
  /// Sets `value` to the empty value.
  void Empty(Enumeration& value) const { value = static_cast<Enumeration>(0); }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const Enumeration& value) const {
    if constexpr (std::is_same_v<Enumeration, _NMEA0183_BOOLEAN>) {
      v.Boolean(name,
                value == NMEA_UNKNOWN ? std::nullopt : std::optional<bool>(value == NMEA_TRUE));
    } else {
      v.Enumeration(name, static_cast<int>(value), WordOfEnumerator(value));
    }
  }
};

/// An integer code written as letters: {"M", 1}, {"A", 2}. Text outside the list reads 0 and
/// a value outside it is written as an empty field. With first_character_only, only the
/// field's first character is compared.
struct MappedLetterCodec {
  /// One letter and the code it stands for.
  struct Entry {
    const char* letter;  ///< the letter, as the field holds it
    int value;           ///< the member's code for it
  };
  static constexpr int kWidth = 1;    ///< how many fields one value takes
  std::vector<Entry> entries;         ///< the letters and their codes
  bool first_character_only = false;  ///< true: only the field's first character is compared

  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, int& value) const {
    const Entry* entry = EntryOf(s.Field(field));
    value = entry ? entry->value : 0;
  }
  /// Text outside the list holds no value the member can take: the field counts as absent.
  bool OutOfRange(const std::string& text) const { return EntryOf(text) == nullptr; }
  /// Appends `value` to `s` as its field text.
  void Write(CSENTENCE& s, const int& value) const {
    for (const Entry& entry : entries) {
      if (entry.value == value) {
        s += std::string(entry.letter);
        return;
      }
    }
    s += std::string();
  }
  /// Sets `value` to the empty value.
  void Empty(int& value) const { value = 0; }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const int& value) const {
    for (const Entry& entry : entries) {
      if (entry.value == value) return v.Enumeration(name, value, entry.letter);
    }
    v.Enumeration(name, value, "");
  }

 private:
  const Entry* EntryOf(std::string text) const {
    if (first_character_only && text.size() > 1) text.resize(1);
    for (const Entry& entry : entries)
      if (text == entry.letter) return &entry;
    return nullptr;
  }
};

/// The time of day of an hhmmss field as a time value (the Time reader); never written, and
/// kept by Empty, since the text member beside it carries the field as received.
struct TimeCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  /// True when `text` is no time of day "hhmmss" or "hhmmss.ss" in range: the field then
  /// counts as absent.
  bool OutOfRange(const std::string& text) const { return IsTimeOutOfRange(text); }
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, platform::TimeValue& value) const {
    value = s.Time(field);
  }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const platform::TimeValue& value) const {
    v.Time(name, value);
  }
};

/// A position in four consecutive fields: latitude, N/S, longitude, E/W.
struct PositionCodec {
  static constexpr int kWidth = 4;  ///< how many fields one value takes
  /// True when the coordinate field `field` belongs to (an angle and its hemisphere letter)
  /// is no coordinate in range: both of its fields then count as absent.
  bool OutOfRange(const CSENTENCE& s, int member_field, int field) const {
    if (field - member_field < 2)
      return !IsCoordinateWellFormed<NorthSouthLetters>(s.Field(member_field),
                                                        s.Field(member_field + 1));
    return !IsCoordinateWellFormed<EastWestLetters>(s.Field(member_field + 2),
                                                    s.Field(member_field + 3));
  }
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, LATLONG& value) const {
    value.Parse(field, field + 1, field + 2, field + 3, s);
  }
  /// Appends `value` to `s` as its field text.
  void Write(CSENTENCE& s, const LATLONG& value) const { s += value; }
  /// Sets `value` to the empty value.
  void Empty(LATLONG& value) const { value.Empty(); }
  /// True when `value` is the empty value Empty gives.
  bool HoldsEmpty(const LATLONG& value) const {
    return value.Latitude.Value == 0.0 && value.Latitude.Hemisphere == 0 &&
           value.Longitude.Value == 0.0 && value.Longitude.Hemisphere == 0;
  }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const LATLONG& value) const {
    v.Position(name, value);
  }
};

/// A record of repeated fields (a class with its own field table, see TableRecord).
template <int Width>
struct RecordCodec {
  static constexpr int kWidth = Width;  ///< how many fields one value takes
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  template <class Record>
  void Read(const CSENTENCE& s, int field, Record& value) const {
    value.Parse(field, s);
  }
  /// Appends `value` to `s` as its field text.
  template <class Record>
  void Write(CSENTENCE& s, const Record& value) const {
    value.Write(s);
  }
  /// Sets `value` to the empty value.
  template <class Record>
  void Empty(Record& value) const {
    value.Empty();
  }
  /// Shows `value` to `v` as the member `name`.
  template <class Record>
  void Visit(MemberVisitor& v, const char* name, const Record& value) const {
    v.BeginRecord(name);
    value.VisitMembers(v);
    v.EndRecord();
  }
};

/// The time of day of an hhmmss field on today's local date, built without the Time reader's
/// fallback: an empty field, or one that is no time of day, is midnight (TimeOfDay). Never
/// written, kept by Empty.
struct TimeOfDayCodec {
  static constexpr int kWidth = 1;  ///< how many fields one value takes
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, platform::TimeValue& value) const {
    value = TimeOfDay(s.Field(field), platform::TimeValue::Now());
  }
  /// True when `text` is no time of day in range: the field then counts as absent, and reads as
  /// an empty one.
  bool OutOfRange(const std::string& text) const { return IsTimeOutOfRange(text); }
  /// Shows `value` to `v` as the member `name`.
  void Visit(MemberVisitor& v, const char* name, const platform::TimeValue& value) const {
    v.Time(name, value);
  }
};

/// A number read with Integer (a fraction in the field is dropped) but held and written as a
/// double ("%.3f").
struct WholeNumberCodec : DoubleCodec {
  /// True when `text` breaks the number grammar or no int holds it: the field counts as absent.
  bool OutOfRange(const std::string& text) const { return IsIntegerOutOfRange(text); }
  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  void Read(const CSENTENCE& s, int field, double& value) const { value = s.Integer(field); }
};

/// An unsigned number read in decimal but written in hexadecimal ("%04lX"), as Transit
/// receivers send satellite numbers.
struct DecimalInHexOutCodec : IntegerCodec {
  /// Appends `value` to `s` as its field text.
  template <class Value>
  void Write(CSENTENCE& s, const Value& value) const {
    s += Hex(value);
  }
};

/// A member that may be absent, std::optional<Value>, read with an inner codec: absent when
/// every field the value takes is empty or one holds a number out of range, and then written
/// as empty fields and shown to a visitor as absent.
template <class Inner>
struct OptionalCodec {
  static constexpr int kWidth = Inner::kWidth;  ///< how many fields one value takes
  Inner inner;                                  ///< the codec of the value inside

  /// True when field `field` holds no value the member can take: it then counts as absent.
  bool OutOfRange(const CSENTENCE& s, int member_field, int field) const {
    return IsFieldOutOfRange(inner, s, member_field, field);
  }

  /// Reads `value` from field `field` of `s` (and the fields after it when the value takes more).
  template <class Value>
  void Read(const CSENTENCE& s, int field, std::optional<Value>& value) const {
    bool any = false;
    bool out_of_range = false;
    for (int i = 0; i < kWidth; ++i) {
      const bool carried = !s.Field(field + i).empty();
      any = any || carried;
      out_of_range = out_of_range || (carried && OutOfRange(s, field, field + i));
    }
    if (!any || out_of_range) {
      value.reset();
      return;
    }
    Value read{};
    inner.Read(s, field, read);
    value = std::move(read);
  }
  /// Appends `value` to `s` as its field text.
  template <class Value>
  void Write(CSENTENCE& s, const std::optional<Value>& value) const {
    if (value) return inner.Write(s, *value);
    for (int i = 0; i < kWidth; ++i) s += std::string();
  }
  /// Sets `value` to the empty value.
  template <class Value>
  void Empty(std::optional<Value>& value) const {
    value.reset();
  }
  /// Shows `value` to `v` as the member `name`.
  template <class Value>
  void Visit(MemberVisitor& v, const char* name, const std::optional<Value>& value) const {
    if (value)
      inner.Visit(v, name, *value);
    else
      v.Absent(name);
  }
};

/// The codec an optional member of a plain type is read with unless its row says otherwise.
template <class Value>
struct PlainCodecOf;
/// An optional double reads with DoubleCodec.
template <>
struct PlainCodecOf<double> {
  using Type = DoubleCodec;  ///< the codec
};
/// An optional int reads with IntegerCodec.
template <>
struct PlainCodecOf<int> {
  using Type = IntegerCodec;  ///< the codec
};
/// An optional text reads with TextCodec.
template <>
struct PlainCodecOf<std::string> {
  using Type = TextCodec;  ///< the codec
};

namespace codec_check {

/// A codec that declares a member named Write or Empty, of whatever signature, makes the name
/// ambiguous in a class derived from it and from one of these, so taking its address fails.
struct NamesWrite {
  /// Never defined: only its name counts.
  void Write();
};
/// Gives a codec's Empty a second meaning, to tell whether the codec declares one.
struct NamesEmpty {
  /// Never defined: only its name counts.
  void Empty();
};
template <class Codec>
struct WithWrite : Codec, NamesWrite {};
template <class Codec>
struct WithEmpty : Codec, NamesEmpty {};

}  // namespace codec_check

/// True when the codec declares Write (or Empty) at all, whether or not it fits the member.
template <class Codec>
concept DeclaresWrite = !requires {
  &codec_check::WithWrite<Codec>::Write;
};
template <class Codec>
concept DeclaresEmpty = !requires {
  &codec_check::WithEmpty<Codec>::Empty;
};

/// Whether a codec has Write (or Empty) for a member of type Value: a codec without one makes
/// a member that is never written (or that Empty keeps).
template <class Codec, class Value>
concept WritesValue = requires(const Codec& codec, CSENTENCE& s, const Value& value) {
  codec.Write(s, value);
};
template <class Codec, class Value>
concept EmptiesValue = requires(const Codec& codec, Value& value) {
  codec.Empty(value);
};

/// Stops the build at a codec that does not fit its member: Read and Visit are required, and
/// a Write or Empty that is declared must take the member, so that a wrong signature is never
/// taken for "not written" or "kept by Empty".
template <class Codec, class Value>
constexpr void CheckCodec() {
  static_assert(
      requires { static_cast<int>(Codec::kWidth); },
      "a codec needs `static constexpr int kWidth`, the number of fields a value takes");
  static_assert(
      requires(const Codec& codec, const CSENTENCE& s, Value& value) { codec.Read(s, 0, value); },
      "a codec needs `void Read(const CSENTENCE&, int field, Value&) const` for the member");
  static_assert(
      requires(const Codec& codec, MemberVisitor& v, const Value& value) {
        codec.Visit(v, "name", value);
      },
      "a codec needs `void Visit(MemberVisitor&, const char* name, const Value&) const` for "
      "the member");
  static_assert(!DeclaresWrite<Codec> || WritesValue<Codec, Value>,
                "a codec's Write must be `void Write(CSENTENCE&, const Value&) const` for the "
                "member; leave Write out for a member that is never written");
  static_assert(!DeclaresEmpty<Codec> || EmptiesValue<Codec, Value>,
                "a codec's Empty must be `void Empty(Value&) const` for the member; leave Empty "
                "out for a member that Empty keeps");
}

/// Builds the row of one member from its codec.
template <class Owner, class Value, class Codec>
FieldSpec<Owner> MemberField(Value Owner::*member, int field, const char* name, Codec codec) {
  CheckCodec<Codec, Value>();
  FieldSpec<Owner> row;
  row.name = name;
  row.field = field;
  row.width = Codec::kWidth;
  if constexpr (JudgesFieldText<Codec> || JudgesFieldInSentence<Codec>) {
    row.out_of_range = [=](const CSENTENCE& s, int member_field, int judged) {
      return IsFieldOutOfRange(codec, s, member_field, judged);
    };
  }
  row.parse = [=](Owner& owner, const CSENTENCE& s, int first) {
    codec.Read(s, first + field, owner.*member);
  };
  if constexpr (WritesValue<Codec, Value>) {
    row.write = [=](const Owner& owner, CSENTENCE& s) { codec.Write(s, owner.*member); };
  }
  if constexpr (EmptiesValue<Codec, Value>) {
    row.empty = [=](Owner& owner) { codec.Empty(owner.*member); };
    if constexpr (requires(const Value& value) { codec.HoldsEmpty(value); }) {
      row.holds_empty = [=](const Owner& owner) { return codec.HoldsEmpty(owner.*member); };
    } else if constexpr (std::equality_comparable<Value> && std::is_copy_constructible_v<Value>) {
      row.holds_empty = [=](const Owner& owner) {
        Value empty = owner.*member;
        codec.Empty(empty);
        return empty == owner.*member;
      };
    }
  }
  row.assign = [=](Owner& owner, const Owner& other) { owner.*member = other.*member; };
  row.visit = [=](const Owner& owner, MemberVisitor& v) { codec.Visit(v, name, owner.*member); };
  return row;
}

/// Builds the row of an array member whose element i reads from field first + i x width.
template <class Owner, class Array, class Codec>
FieldSpec<Owner> ArrayMemberField(Array Owner::*member, int first, const char* name, Codec codec) {
  using Element = std::remove_cvref_t<decltype(*std::begin(std::declval<Array&>()))>;
  CheckCodec<Codec, Element>();
  FieldSpec<Owner> row;
  row.name = name;
  row.parse = [=](Owner& owner, const CSENTENCE& s, int base) {
    int field = base + first;
    for (auto& element : owner.*member) {
      codec.Read(s, field, element);
      field += Codec::kWidth;
    }
  };
  if constexpr (WritesValue<Codec, Element>) {
    row.write = [=](const Owner& owner, CSENTENCE& s) {
      for (const auto& element : owner.*member) codec.Write(s, element);
    };
  }
  if constexpr (EmptiesValue<Codec, Element>) {
    row.empty = [=](Owner& owner) {
      for (auto& element : owner.*member) codec.Empty(element);
    };
  }
  row.assign = [=](Owner& owner, const Owner& other) {
    auto source = std::begin(other.*member);
    for (auto& element : owner.*member) element = *source++;
  };
  row.visit = [=](const Owner& owner, MemberVisitor& v) {
    v.BeginArray(name);
    for (const auto& element : owner.*member) codec.Visit(v, nullptr, element);
    v.EndArray();
  };
  return row;
}

// The rows a decoder's table is written with.

template <class Owner>
FieldSpec<Owner> TextField(std::string Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, TextCodec{});
}

template <class Owner>
FieldSpec<Owner> TimeTextField(std::string Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, TimeTextCodec{});
}

template <class Owner>
FieldSpec<Owner> DateTextField(std::string Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, DdMmYyTextCodec{});
}

template <class Owner, class Value>
FieldSpec<Owner> IntegerField(Value Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, IntegerCodec{});
}

template <class Owner>
FieldSpec<Owner> DoubleField(double Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, DoubleCodec{});
}

template <class Owner, class Value>
FieldSpec<Owner> HexField(Value Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, HexCodec{});
}

template <class Owner, class Enumeration>
FieldSpec<Owner> LetterField(Enumeration Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, LetterCodec<Enumeration>{});
}

template <class Owner>
FieldSpec<Owner> MappedLetterField(int Owner::*member, int field, const char* name,
                                   std::vector<MappedLetterCodec::Entry> entries) {
  return MemberField(member, field, name, MappedLetterCodec{std::move(entries)});
}

template <class Owner>
FieldSpec<Owner> IntegerChoiceField(int Owner::*member, int field, const char* name,
                                    std::vector<int> allowed) {
  return MemberField(member, field, name, IntegerChoiceCodec{std::move(allowed)});
}

template <class Owner>
FieldSpec<Owner> TimeField(platform::TimeValue Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, TimeCodec{});
}

template <class Owner>
FieldSpec<Owner> PositionField(LATLONG Owner::*member, int first_field, const char* name) {
  return MemberField(member, first_field, name, PositionCodec{});
}

template <class Owner, class Record>
FieldSpec<Owner> RecordField(Record Owner::*member, int first_field, const char* name) {
  return MemberField(member, first_field, name, RecordCodec<Record::kFieldCount>{});
}

template <class Owner, class Array, class Codec>
FieldSpec<Owner> ArrayField(Array Owner::*member, int first_field, const char* name, Codec codec) {
  return ArrayMemberField(member, first_field, name, std::move(codec));
}

template <class Owner, class Array>
FieldSpec<Owner> RecordArrayField(Array Owner::*member, int first_field, const char* name) {
  using Record = std::remove_cvref_t<decltype(*std::begin(std::declval<Array&>()))>;
  return ArrayMemberField(member, first_field, name, RecordCodec<Record::kFieldCount>{});
}

/// A member that may be absent: OptionalField(&GNS::Altitude, 9, "Altitude") reads a double,
/// an int or a text with its usual codec; another inner codec can be given.
template <class Owner, class Value, class Inner = typename PlainCodecOf<Value>::Type>
FieldSpec<Owner> OptionalField(std::optional<Value> Owner::*member, int field, const char* name,
                               Inner inner = {}) {
  return MemberField(member, field, name, OptionalCodec<Inner>{std::move(inner)});
}

template <class Owner>
FieldSpec<Owner> TimeOfDayField(platform::TimeValue Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, TimeOfDayCodec{});
}

template <class Owner>
FieldSpec<Owner> WholeNumberField(double Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, WholeNumberCodec{});
}

template <class Owner, class Value>
FieldSpec<Owner> DecimalInHexOutField(Value Owner::*member, int field, const char* name) {
  return MemberField(member, field, name, DecimalInHexOutCodec{});
}

/// An array of records of which a sentence carries a variable number: element i is read when
/// all its fields are data fields of the sentence, and emptied otherwise, so a shorter
/// sentence leaves nothing of a longer one behind and further groups are ignored.
template <class Owner, class Array>
FieldSpec<Owner> CarriedRecordArrayField(Array Owner::*member, int first_field, const char* name) {
  FieldSpec<Owner> row = RecordArrayField(member, first_field, name);
  row.parse = [=](Owner& owner, const CSENTENCE& s, int base) {
    const int data_fields = s.GetNumberOfDataFields();
    int field = base + first_field;
    for (auto& record : owner.*member) {
      const int width = std::remove_cvref_t<decltype(record)>::kFieldCount;
      if (field + width - 1 <= data_fields) {
        record.Parse(field, s);
      } else {
        record.Empty();
        /// Not carried: every field of the record is absent.
        if constexpr (requires { record.Presence.Record(s); }) record.Presence.Record(CSENTENCE());
      }
      field += width;
    }
  };
  return row;
}

/// A list that owns its records, one per group of Record::kFieldCount fields from first_field
/// on to the end of the sentence. A group none of whose fields is present (empty, or a value out
/// of range) holds nothing and is skipped; one with some fields absent is kept, those members
/// recorded as absent, so that a reading left empty by its sensor does not hide the readings
/// after it. The list is bounded by the sentence's length. Every Parse replaces the whole list
/// and Empty deletes every entry. There is no assignment: an owner of such a list is not copied.
template <class Owner, class Record>
FieldSpec<Owner> RecordListField(std::vector<std::unique_ptr<Record>> Owner::*member,
                                 int first_field, const char* name) {
  FieldSpec<Owner> row;
  row.name = name;
  row.parse = [=](Owner& owner, const CSENTENCE& s, int base) {
    auto& list = owner.*member;
    list.clear();
    /// Each group is read from a sentence of its own fields alone, so that a long sentence
    /// is walked once rather than once for every group.
    const std::string& text = s.Text;
    const auto is_separator = [](char c) { return c == ',' || c == '*'; };
    std::size_t index = 1;
    for (int skipped = 0; skipped < base + first_field; ++index) {
      if (index >= text.size()) return;
      if (is_separator(text[index])) ++skipped;
    }
    for (;;) {
      std::size_t end = index;
      for (int fields = 1; end < text.size(); ++end) {
        if (is_separator(text[end]) && ++fields > Record::kFieldCount) break;
      }
      CSENTENCE group;
      group = "$," + text.substr(index, end - index);
      /// A group none of whose fields holds a valid value is written as empty fields, which
      /// read as no group: it is not kept.
      auto record = std::make_unique<Record>();
      record->Parse(1, group);
      for (int field = 0; field < Record::kFieldCount; ++field) {
        if (record->IsFieldPresent(field)) {
          list.push_back(std::move(record));
          break;
        }
      }
      if (end >= text.size()) return;
      index = end + 1;
    }
  };
  row.write = [=](const Owner& owner, CSENTENCE& s) {
    for (const auto& record : owner.*member) record->Write(s);
  };
  row.empty = [=](Owner& owner) { (owner.*member).clear(); };
  row.visit = [=](const Owner& owner, MemberVisitor& v) {
    v.BeginArray(name);
    for (const auto& record : owner.*member)
      RecordCodec<Record::kFieldCount>{}.Visit(v, nullptr, *record);
    v.EndArray();
  };
  return row;
}

}  // namespace tarvo::nmea
