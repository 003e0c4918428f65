/*
 * Feeds whole VDM and VDO lines, checksum included, through CNMEA0183 and checks the AIS message
 * or the refusal that comes with each. A sentence that is taken (Parse gives 1) can complete a
 * message, be a fragment still waiting for the rest (no message, kNone), or carry a payload that
 * is turned down (no message, a reason). Both results belong to the latest sentence, so they are
 * read before the next one is parsed.
 */
#include <gtest/gtest.h>

#include <string>

#include "nmea/support/sentence_rows.h"
#include "tarvo/nmea/ais/position_report.h"
#include "tarvo/nmea/ais/static_voyage_data.h"
#include "tarvo/tarvo.h"

// The dispatcher hands out the AIS message each VDM or VDO completes.
namespace tarvo_test {
namespace {

namespace ais = tarvo::nmea::ais;
using ais::PayloadRefusal;

class AisDispatcherTest : public ::testing::Test {
 protected:
  // Adds the CR LF that the literals leave out. The result is about the sentence alone: 1 also
  // comes back when the AIS payload inside it is refused.
  int Parse(const std::string& line) {
    nmea_ << (line + "\r\n").c_str();
    return nmea_.Parse();
  }

  CNMEA0183 nmea_;
};

TEST_F(AisDispatcherTest, GivesTheMessageWhenItsLastFragmentArrives) {
  ASSERT_EQ(
      Parse("!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C"), 1);
  EXPECT_EQ(nmea_.LastAisMessage(), nullptr);
  EXPECT_EQ(nmea_.LastAisRefusal(), PayloadRefusal::kNone);

  ASSERT_EQ(Parse("!AIVDM,2,2,1,A,88888888880,2*25"), 1);
  const ais::AisMessage* message = nmea_.LastAisMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Type, 5);
  EXPECT_EQ(message->Mmsi, 351759000);
  EXPECT_EQ(message->Channel, "A");
  const auto* voyage = dynamic_cast<const ais::StaticVoyageData*>(message);
  ASSERT_NE(voyage, nullptr);
  EXPECT_EQ(voyage->ShipName, "EVER DIADEM");
  EXPECT_EQ(voyage->Destination, "NEW YORK");

  // Gone with the next sentence, whatever it is.
  ASSERT_EQ(Parse("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47"), 1);
  EXPECT_EQ(nmea_.LastAisMessage(), nullptr);
  EXPECT_EQ(nmea_.LastAisRefusal(), PayloadRefusal::kNone);
}

TEST_F(AisDispatcherTest, AFragmentOfAnotherMessageInBetweenLosesNothing) {
  ASSERT_EQ(
      Parse("!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C"), 1);
  // Complete in one sentence and on the same channel A, this message comes between the two halves
  // of message id 1. The first half must still be held when 2 of 2 arrives.
  ASSERT_EQ(Parse("!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A"), 1);
  ASSERT_NE(nmea_.LastAisMessage(), nullptr);
  EXPECT_EQ(nmea_.LastAisMessage()->Type, 1);
  ASSERT_EQ(Parse("!AIVDM,2,2,1,A,88888888880,2*25"), 1);
  ASSERT_NE(nmea_.LastAisMessage(), nullptr);
  EXPECT_EQ(nmea_.LastAisMessage()->Type, 5);
}

// The sentence is good, its payload is not: the sentence is taken, the refusal says why.
TEST_F(AisDispatcherTest, ABadPayloadGivesARefusalButTheSentenceIsTaken) {
  struct Case {
    const char* line;
    PayloadRefusal refusal;
  };
  // The first payload has 23 characters, 138 bits, where a type 1 has 28 characters, 168 bits. The
  // second claims 6 fill bits, but a character holds just 6 bits, so at most 5 can be padding. The
  // third is fragment 2 of an id whose fragment 1 was not sent.
  const Case cases[] = {
      {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g,0*62", PayloadRefusal::kWrongLength},
      {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,6*4C", PayloadRefusal::kFillBitsOutOfRange},
      {"!AIVDM,2,2,7,A,88888888880,2*23", PayloadRefusal::kFragmentOutOfOrder},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Parse(c.line), 1) << c.line << ": " << nmea_.LastRefusalText();
    EXPECT_EQ(nmea_.LastAisMessage(), nullptr) << c.line;
    EXPECT_EQ(nmea_.LastAisRefusal(), c.refusal) << c.line;
  }
  // And the next good one comes out.
  ASSERT_EQ(Parse("!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A"), 1);
  EXPECT_NE(nmea_.LastAisMessage(), nullptr);
  EXPECT_EQ(nmea_.LastAisRefusal(), PayloadRefusal::kNone);
}

TEST_F(AisDispatcherTest, TakesTheOwnVesselsReportsLikeOthers) {
  ASSERT_EQ(Parse("!AIVDO,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*48"), 1);
  const ais::AisMessage* message = nmea_.LastAisMessage();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Mmsi, 371798000);
  const auto* report = dynamic_cast<const ais::PositionReport*>(message);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->Heading, 215);

  // Own reports without a channel.
  ASSERT_EQ(Parse("!AIVDO,1,1,,,B39i>1000nTu;gQAlBj:wwS5kP06,0*5D"), 1);
  ASSERT_NE(nmea_.LastAisMessage(), nullptr);
  EXPECT_EQ(nmea_.LastAisMessage()->Type, 18);
  EXPECT_EQ(nmea_.LastAisMessage()->Channel, "");

  // A VDO's fragments are not joined with a VDM's of the same id.
  ASSERT_EQ(
      Parse("!AIVDO,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1E"), 1);
  // Count, id and channel match the waiting VDO fragment, so only the sentence type tells them
  // apart. Refusing this one must not drop that fragment, which the next line completes.
  ASSERT_EQ(Parse("!AIVDM,2,2,1,A,88888888880,2*25"), 1);
  EXPECT_EQ(nmea_.LastAisMessage(), nullptr);
  EXPECT_EQ(nmea_.LastAisRefusal(), PayloadRefusal::kFragmentOutOfOrder);
  ASSERT_EQ(Parse("!AIVDO,2,2,1,A,88888888880,2*27"), 1);
  ASSERT_NE(nmea_.LastAisMessage(), nullptr);
  EXPECT_EQ(nmea_.LastAisMessage()->Type, 5);
}

}  // namespace
}  // namespace tarvo_test
