#pragma once

#include "tarvo/nmea/core/field_table.h"
#include "tarvo/nmea/core/indexed_sentence.h"
#include "tarvo/nmea/core/response.h"

/// A decoder whose Empty, Parse, Write, member walk and assignment come from its field table,
/// `static const tarvo::nmea::FieldTable<Decoder>& Fields()`. A decoder with an exception
/// overrides the one operation it concerns and calls this one for the rest.
template <class Decoder>
class TableDecoder : public RESPONSE {
 public:
  /// Sets every member its table names to its empty value and forgets the presence.
  void Empty() override {
    Decoder::Fields().Empty(Self());
    Presence.Clear();
  }

  /// Reads `sentence` into the members; 0 when the checksum guard refuses it, else 1.
  int Parse(const CSENTENCE& sentence) override {
    if (!PassesChecksumGuard(sentence, Guard)) return 0;
    Talker = TalkerOf(sentence.Field(0));
    const tarvo::nmea::IndexedSentence data(sentence);
    Decoder::Fields().RecordPresence(data, Presence);
    Decoder::Fields().Parse(Self(), data, Presence);
    return 1;
  }

  /// Writes the members as a whole sentence, checksum and line end included; returns 1.
  int Write(CSENTENCE& sentence) override {
    RESPONSE::Write(sentence);
    Decoder::Fields().Write(Self(), sentence, Presence);
    sentence.Finish();
    return 1;
  }

  /// Walks the members by name and typed value, each with whether its field was present.
  void VisitMembers(MemberVisitor& visitor) const override {
    Decoder::Fields().Visit(Self(), visitor, Presence);
  }

 protected:
  /// A decoder of the sentence type `mnemonic`, judging checksums by `guard`.
  explicit TableDecoder(const char* mnemonic, ChecksumGuard guard = ChecksumGuard::kNormal)
      : Guard(guard) {
    Mnemonic = mnemonic;
  }

  /// Member assignment: the decoder's own members and the presence record, not Container,
  /// TalkerId or Mnemonic.
  const Decoder& AssignMembers(const Decoder& other) {
    if (&other == &Self()) return Self();
    Decoder::Fields().Assign(Self(), other);
    Presence = other.Presence;
    return Self();
  }

  ChecksumGuard Guard;  ///< how Parse judges the checksum

 private:
  Decoder& Self() { return static_cast<Decoder&>(*this); }
  const Decoder& Self() const { return static_cast<const Decoder&>(*this); }
};

/// A record of repeated fields inside a decoder, told by its own field table with field
/// numbers counted from the record's first field. `kFieldCount` is how many fields it takes.
/// Like a decoder it records which of its fields were present when it was last read, and its
/// member walk shows a member whose fields were all absent as Absent.
template <class Record>
class TableRecord {
 public:
  virtual ~TableRecord() = default;

  /// Sets every member to its empty value and forgets which fields were present.
  virtual void Empty() {
    Record::Fields().Empty(Self());
    Presence.Clear();
    first_field_ = 0;
  }
  /// Reads the record from `sentence`, its first field being field `first_field`.
  virtual void Parse(int first_field, const CSENTENCE& sentence) {
    Record::Fields().RecordPresence(sentence, Presence, first_field);
    first_field_ = first_field;
    Record::Fields().Parse(Self(), sentence, Presence, first_field);
  }
  /// Appends the record's fields to `sentence`.
  virtual void Write(CSENTENCE& sentence) const {
    Record::Fields().Write(Self(), sentence, Presence, first_field_);
  }
  /// Walks the members by name and typed value.
  void VisitMembers(MemberVisitor& visitor) const {
    if (!Presence.IsRecorded() && !visitor.WalksUnreadRecords()) return;
    Record::Fields().Visit(Self(), visitor, Presence, first_field_);
  }
  /// 1 when the record's field `field` (0 = its first) carried a value when it was last read.
  int IsFieldPresent(int field) const { return Presence.IsFieldPresent(first_field_ + field); }

  /// The presence of the fields of the sentence the record was last read from.
  tarvo::nmea::FieldPresence Presence;

 protected:
  TableRecord() = default;
  TableRecord(const TableRecord&) = default;  ///< copies the members and the presence record
  /// Copies the members and the presence record.
  TableRecord& operator=(const TableRecord&) = default;

 private:
  Record& Self() { return static_cast<Record&>(*this); }
  const Record& Self() const { return static_cast<const Record&>(*this); }

  int first_field_ = 0;
};
