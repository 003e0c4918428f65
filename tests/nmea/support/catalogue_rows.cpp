/*
 * Runs catalogue rows through decoders and provides the small helpers that build sentences and
 * describe results. ExpectCatalogue parses each row with a decoder of its own and again through a
 * dispatcher, and compares both by the text MemberText makes of their members. The same decoder
 * then meets a wrong checksum, so the order of the steps matters: the members of the good sentence
 * must still be there.
 */
#include "nmea/support/catalogue_rows.h"

#include "nmea/support/decoder_samples.h"

#include <gtest/gtest.h>

#include "tarvo/platform/format.h"

namespace catalogue_test {
namespace {

// Flattens the visited members into one string, so two decoders can be compared, and a mismatch
// read, as plain text. An array called a holding 1 and 2 becomes "a=[ 1 2 ] ".
class MemberText : public MemberVisitor {
 public:
  // The quotes make an empty value and blanks at its ends visible.
  void Text(const char* name, const std::string& value) override { Put(name, "'" + value + "'"); }
  void Integer(const char* name, long long value) override { Put(name, std::to_string(value)); }
  // Nine significant digits are kept, so smaller differences do not show in a comparison.
  void Real(const char* name, double value) override { Put(name, platform::Format("%.9g", value)); }
  void Time(const char* name, const platform::TimeValue& value) override {
    Put(name, value.Format("%Y-%m-%d %H:%M:%S"));
  }
  void Position(const char* name, const LATLONG& value) override {
    Put(name, platform::Format("%.9g/%d %.9g/%d", value.Latitude.Value, value.Latitude.Hemisphere,
                               value.Longitude.Value, value.Longitude.Hemisphere));
  }
  void Enumeration(const char* name, int, const char* enumerator) override {
    Put(name, enumerator);
  }
  void BeginArray(const char* name) override { Put(name, "["); }
  void EndArray() override { text += "] "; }
  void BeginRecord(const char* name) override { Put(name, "{"); }
  void EndRecord() override { text += "} "; }

  std::string text;

 private:
  void Put(const char* name, const std::string& value) {
    // A visit with a null name writes the value alone.
    if (name != nullptr) text += std::string(name) + "=";
    text += value + " ";
  }
};

}  // namespace

std::string Checksummed(const std::string& body) {
  return tarvo_test::WithChecksum(body);
}

std::string WronglyChecksummed(const std::string& body) {
  return tarvo_test::WithWrongChecksum(body);
}

std::string Unchecksummed(const std::string& body) {
  return body + "\r\n";
}

CSENTENCE Received(const std::string& body) {
  CSENTENCE sentence;
  sentence = Checksummed(body);
  return sentence;
}

// Hands back whatever text Write left; its return value is not checked here.
std::string WrittenBy(RESPONSE& decoder) {
  CSENTENCE sentence;
  decoder.Write(sentence);
  return sentence.Text;
}

std::string Described(const std::string& body) {
  CNMEA0183 nmea;
  nmea << Checksummed(body).c_str();
  // A failed parse is recorded but does not stop the caller, which still gets the dispatcher's
  // current text.
  EXPECT_EQ(nmea.Parse(), 1) << body;
  return nmea.PlainEnglishText;
}

std::string Members(const RESPONSE& decoder) {
  MemberText text;
  decoder.VisitMembers(text);
  return text.text;
}

// The date comes from the local clock at the moment of the call, so a comparison with a parsed
// time holds only if both fall on the same day. tm_year counts from 1900 and tm_mon from 0, hence
// the additions.
platform::TimeValue TodayAt(int hour, int minute, int second) {
  const std::tm today = platform::TimeValue::Now().Local();
  return platform::TimeValue::FromLocal(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, hour,
                                        minute, second);
}

void ExpectCatalogue(const std::vector<CatalogueRow>& rows) {
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.sent);
    CSENTENCE sentence;
    sentence = Checksummed(row.sent);

    // Directly.
    auto decoder = row.make();
    // A failure here leaves the function and the remaining rows unchecked; the expectations below
    // carry on.
    ASSERT_EQ(decoder->Parse(sentence), 1);
    CSENTENCE written;
    EXPECT_EQ(decoder->Write(written), 1);
    EXPECT_EQ(written.Text, Checksummed(row.written));
    // This snapshot is the yardstick for the dispatcher, the round trip and the refused sentence
    // below.
    const std::string members = Members(*decoder);

    // Through the dispatcher, which hands the sentence to its own decoder of the type.
    CNMEA0183 nmea;
    nmea << sentence.Text.c_str();
    EXPECT_EQ(nmea.Parse(), 1);
    RESPONSE& owned = row.in_dispatcher(nmea);
    // Compares addresses: the dispatcher must have used the very decoder the row names, not merely
    // one with equal members.
    EXPECT_EQ(nmea.LastDecoder(), &owned);
    EXPECT_EQ(owned.Mnemonic, row.mnemonic);
    EXPECT_EQ(Members(owned), members);
    EXPECT_EQ(nmea.PlainEnglishText, owned.PlainEnglish());
    CSENTENCE written_by_owned;
    owned.Write(written_by_owned);
    EXPECT_EQ(written_by_owned.Text, written.Text);

    if (row.round_trip) {
      // A fresh decoder reads the written sentence, so no member can match just because it was
      // left over from the first parse.
      auto again = row.make();
      EXPECT_EQ(again->Parse(written), 1);
      EXPECT_EQ(Members(*again), members);
    }

    // A sentence of the type with every field empty and a wrong checksum.
    CSENTENCE wrong;
    wrong = WronglyChecksummed("$--" + row.mnemonic + ",,,,,,");
    if (row.guard == Guard::kNone) {
      EXPECT_EQ(decoder->Parse(wrong), 1);
      EXPECT_TRUE(row.refusals(wrong.Text).empty());
    } else {
      EXPECT_EQ(decoder->Parse(wrong), 0);
      // The used decoder is kept on purpose: a refused sentence must leave its earlier members
      // untouched, although every field sent was empty.
      EXPECT_EQ(Members(*decoder), members);
      EXPECT_EQ(row.refusals(wrong.Text), std::vector<std::string>{"Invalid Checksum"});
    }

    CSENTENCE missing;
    missing = Unchecksummed(row.sent);
    // Only the strict guard refuses a missing checksum; the other kinds accept the sentence and
    // report nothing.
    if (row.guard == Guard::kStrict) {
      EXPECT_EQ(row.make()->Parse(missing), 0);
      EXPECT_EQ(row.refusals(missing.Text), std::vector<std::string>{"Missing Checksum"});
    } else {
      EXPECT_EQ(row.make()->Parse(missing), 1);
      EXPECT_TRUE(row.refusals(missing.Text).empty());
    }
  }
}

}  // namespace catalogue_test
