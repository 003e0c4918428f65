/*
 * Checks two stages of handling AIS radio messages: joining the fragments of a message into one
 * armoured payload, and unpacking such a payload into bits from which numbers, text and hex are
 * read. The two stages are tested apart, and meet here only in the shared refusal codes and the
 * common length limit. The payload tests load a string through Bits and then read fields by bit
 * offset and width. The joiner tests send fragments through a fixture that keeps one joiner and
 * the latest refusal, so the order of calls inside such a test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tarvo/nmea/ais/fragment_joiner.h"
#include "tarvo/nmea/ais/payload_bits.h"

namespace tarvo_test {
namespace {

using tarvo::nmea::ais::Fragment;
using tarvo::nmea::ais::FragmentJoiner;
using tarvo::nmea::ais::JoinedPayload;
using tarvo::nmea::ais::PayloadBits;
using tarvo::nmea::ais::PayloadRefusal;

// The armoured payload of six-bit text ("@" to "_" are 0 to 31, " " to "?" are 32 to 63),
// worked out here apart from the library.
std::string ArmouredText(const std::string& text) {
  // Codes from 40 up skip ahead to "`", because the armouring leaves out the characters between
  // "W" and "`". For example "H" is 72, so 72 - 64 = 8 gives "8"; a space stays 32 and gives "P";
  // "?" is 63 and gives "`" + 23, which is "w".
  std::string armoured;
  for (char character : text) {
    const int value = character >= 64 ? character - 64 : character;
    armoured += static_cast<char>(value < 40 ? '0' + value : '`' + value - 40);
  }
  return armoured;
}

// Loads a payload that is expected to be accepted. A refusal fails the test and prints the
// payload, but the object is still returned and the test goes on.
PayloadBits Bits(const std::string& armoured, int fill_bits = 0) {
  PayloadBits bits;
  EXPECT_EQ(bits.Dearmour(armoured, fill_bits), PayloadRefusal::kNone) << armoured;
  return bits;
}

TEST(PayloadBits, TakesBothCharacterRangesOfTheArmouring) {
  const PayloadBits bits = Bits("0W`w1V");
  ASSERT_EQ(bits.Size(), 36u);
  EXPECT_EQ(bits.Unsigned(0, 6), 0u);    // "0", the first of the low range
  EXPECT_EQ(bits.Unsigned(6, 6), 39u);   // "W", its last
  EXPECT_EQ(bits.Unsigned(12, 6), 40u);  // "`", the first of the high range
  EXPECT_EQ(bits.Unsigned(18, 6), 63u);  // "w", its last
  EXPECT_EQ(bits.Unsigned(24, 6), 1u);
  EXPECT_EQ(bits.Unsigned(30, 6), 38u);
}

TEST(PayloadBits, FillBitsShortenTheLastCharacter) {
  const PayloadBits bits = Bits("ww", 2);
  EXPECT_EQ(bits.Size(), 10u);
  EXPECT_EQ(bits.Unsigned(6, 4), 15u);
  // The two fill bits read as zeros, as does anything past them.
  EXPECT_EQ(bits.Unsigned(6, 6), 0b111100u);
  EXPECT_EQ(Bits("", 0).Size(), 0u);
}

// A real type 1 report; gpsdecode -u gives its raw fields.
TEST(PayloadBits, ReadsFieldsAcrossCharacterBoundaries) {
  // 28 characters of six bits make the 168. Offsets count from the first bit of the payload, so
  // the 30-bit field at 8 begins inside the second character and ends inside the seventh.
  const PayloadBits bits = Bits("15RTgt0PAso;90TKcjM8h6g208CQ");
  EXPECT_EQ(bits.Size(), 168u);
  EXPECT_EQ(bits.Unsigned(0, 6), 1u);
  EXPECT_EQ(bits.Unsigned(6, 2), 0u);
  EXPECT_EQ(bits.Unsigned(8, 30), 371798000u);
  EXPECT_EQ(bits.Signed(42, 8), -127);
  EXPECT_EQ(bits.Unsigned(50, 10), 123u);
  EXPECT_EQ(bits.Signed(61, 28), -74037230);
  EXPECT_EQ(bits.Signed(89, 27), 29028980);
  EXPECT_EQ(bits.Unsigned(116, 12), 2240u);
  EXPECT_EQ(bits.Unsigned(128, 9), 215u);
  EXPECT_EQ(bits.Unsigned(149, 19), 34017u);
}

TEST(PayloadBits, ReadsTheWidestFieldsAndTheEdgesOfSigned) {
  // 42 one bits. The 32 bits from offset 5 run to bit 36 and so touch all seven characters, more
  // than a 32-bit buffer filled by whole characters could hold.
  const PayloadBits ones = Bits("wwwwwww");
  EXPECT_EQ(ones.Unsigned(0, 32), 0xFFFFFFFFu);
  EXPECT_EQ(ones.Unsigned(5, 32), 0xFFFFFFFFu);
  EXPECT_EQ(ones.Signed(3, 32), -1);
  // A one-bit signed field consists of its sign bit alone, so a set bit is -1. A field of no width
  // is 0, signed or not.
  EXPECT_EQ(ones.Signed(0, 1), -1);
  EXPECT_EQ(ones.Signed(0, 0), 0);
  EXPECT_EQ(ones.Unsigned(0, 0), 0u);
  // 100000 and 011111: the most negative and the most positive six-bit numbers.
  const PayloadBits edges = Bits("PO");
  EXPECT_EQ(edges.Signed(0, 6), -32);
  EXPECT_EQ(edges.Signed(6, 6), 31);
}

TEST(PayloadBits, ReadsPastTheEndGiveZeros) {
  const PayloadBits bits = Bits("w");
  // Bits 3 to 5 are ones and the three past the end are zeros, giving 111000, or 56. Read as
  // signed, the top bit is set and the same field is 56 - 64 = -8.
  EXPECT_EQ(bits.Unsigned(3, 6), 0b111000u);
  EXPECT_EQ(bits.Signed(3, 6), -8);
  EXPECT_EQ(bits.Unsigned(6, 32), 0u);
  EXPECT_EQ(bits.Signed(1000000, 27), 0);
  EXPECT_EQ(bits.RawText(6, 20), "");
  EXPECT_EQ(PayloadBits().Unsigned(0, 32), 0u);
  EXPECT_EQ(PayloadBits().Hex(), "");
}

// RawText keeps padding and spaces, while Text cuts at the first "@" and then trims spaces. The
// order shows in "AB  @CD": the cut leaves "AB  ", whose spaces are trailing only once the "@" is
// gone.
TEST(PayloadBits, TextStopsAtThePaddingAndDropsTrailingSpaces) {
  struct Case {
    std::string six_bit;
    std::size_t characters;
    std::string raw;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"NEW YORK@@@@", 12, "NEW YORK@@@@", "NEW YORK"},
      {"NEW YORK    ", 12, "NEW YORK    ", "NEW YORK"},
      {"CAPT.J.RIMES", 12, "CAPT.J.RIMES", "CAPT.J.RIMES"},
      {"AB  @CD", 7, "AB  @CD", "AB"},  // nothing after the first "@" counts
      {"@ABC", 4, "@ABC", ""},
      {"     ", 5, "     ", ""},
      {"SEA?!0", 6, "SEA?!0", "SEA?!0"},
      {"ABC", 20, "ABC", "ABC"},  // no more characters than the payload holds
      {"ABCDEF", 2, "AB", "AB"},
  };
  for (const Case& c : cases) {
    const PayloadBits bits = Bits(ArmouredText(c.six_bit));
    EXPECT_EQ(bits.RawText(0, c.characters), c.raw) << c.six_bit;
    EXPECT_EQ(bits.Text(0, c.characters), c.text) << c.six_bit;
  }
  // Text that does not start on a character boundary, and a last character cut by fill bits.
  const PayloadBits shifted = Bits("0" + ArmouredText("HI"), 0);
  EXPECT_EQ(shifted.Text(6, 2), "HI");
  // One fill bit leaves 11 bits, so the second character has only five. Numeric reads fill a gap
  // with zeros, but text takes whole characters only, and the "I" is left out.
  EXPECT_EQ(Bits(ArmouredText("HI"), 1).Text(0, 2), "H");
}

// Hex regroups the bits in fours from the front, without regard to character boundaries. "w" is
// 111111, split into 1111 and 11, and the second group becomes 1100, hence "fc". With five fill
// bits a single 1 remains and becomes 1000, hence "8".
TEST(PayloadBits, HexPadsTheLastDigitWithZeros) {
  EXPECT_EQ(Bits("0w").Hex(), "03f");
  EXPECT_EQ(Bits("w").Hex(), "fc");
  EXPECT_EQ(Bits("w", 2).Hex(), "f");
  EXPECT_EQ(Bits("w", 5).Hex(), "8");
  EXPECT_EQ(Bits("15RTgt").Hex(), "0458a4bfc");
}

TEST(PayloadBits, RefusesWhatIsNotAPayload) {
  struct Case {
    std::string armoured;
    int fill_bits;
    PayloadRefusal refusal;
  };
  // Fill bits may be 0 to 5, since six would remove a whole character. The string holding a null
  // is built with an explicit length, as otherwise it would end before the null and be the valid
  // payload "1".
  const std::vector<Case> cases = {
      {"15RTX", 0, PayloadRefusal::kBadCharacter},  // just past "W"
      {"x15RT", 0, PayloadRefusal::kBadCharacter},  // just past "w"
      {"15 RT", 0, PayloadRefusal::kBadCharacter},
      {"15_RT", 0, PayloadRefusal::kBadCharacter},  // between the two ranges
      {"/", 0, PayloadRefusal::kBadCharacter},      // just before "0"
      {std::string("1\0", 2), 0, PayloadRefusal::kBadCharacter},
      {"1\xff", 0, PayloadRefusal::kBadCharacter},
      {"15RT", 6, PayloadRefusal::kFillBitsOutOfRange},
      {"15RT", -1, PayloadRefusal::kFillBitsOutOfRange},
      {"", 1, PayloadRefusal::kFillBitsOutOfRange},  // more fill bits than bits
      {std::string(PayloadBits::kMostBits / 6 + 1, 'w'), 0, PayloadRefusal::kTooLong},
  };
  for (const Case& c : cases) {
    // Starts from a loaded payload, so that the checks below can tell a cleared object from one
    // that was never filled.
    PayloadBits bits = Bits("15RTgt");
    EXPECT_EQ(bits.Dearmour(c.armoured, c.fill_bits), c.refusal) << c.armoured.substr(0, 8);
    // Nothing of the earlier payload stays.
    EXPECT_EQ(bits.Size(), 0u);
    EXPECT_EQ(bits.Unsigned(0, 32), 0u);
  }
  // The longest payload accepted, one character shorter than the one refused above. The equality
  // also needs kMostBits to be a multiple of six.
  EXPECT_EQ(Bits(std::string(PayloadBits::kMostBits / 6, 'w')).Size(), PayloadBits::kMostBits);
}

// Feeds fragments of AIVDM sentences to one joiner.
class FragmentJoinerTest : public ::testing::Test {
 protected:
  // Builds a fragment and hands it to the shared joiner. The defaults give channel "A" and source
  // "AIVDM", so calls that differ only in id, count or number concern the same channel and source.
  // An empty result means either that the message is still waiting or that the fragment was
  // refused; refusal_ tells which.
  std::optional<JoinedPayload> Take(int count, int number, std::optional<int> id,
                                    std::string_view payload, std::string_view channel = "A",
                                    int fill_bits = 0, std::string_view source = "AIVDM") {
    Fragment fragment;
    fragment.source = source;
    fragment.count = count;
    fragment.number = number;
    fragment.message_id = id;
    fragment.channel = channel;
    fragment.payload = payload;
    fragment.fill_bits = fill_bits;
    return joiner_.Take(fragment, refusal_);
  }

  // A whole two-fragment message must come out: the check that a fault lost nothing after it.
  void ExpectGoodMessage(int id) {
    // If a first fragment with this id is still waiting on the default channel and source, this
    // one replaces it and Abandoned() rises by one. Tests that check the count afterwards have to
    // allow for that.
    EXPECT_FALSE(Take(2, 1, id, "55P5"));
    EXPECT_EQ(refusal_, PayloadRefusal::kNone);
    const auto joined = Take(2, 2, id, "1@00", "A", 2);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->armoured, "55P51@00");
    EXPECT_EQ(refusal_, PayloadRefusal::kNone);
  }

  // A new fixture object is made for each test, so every test starts with nothing waiting and a
  // count of zero.
  FragmentJoiner joiner_;
  PayloadRefusal refusal_ = PayloadRefusal::kNone;
};

TEST_F(FragmentJoinerTest, PassesASingleFragmentThrough) {
  const auto joined = Take(1, 1, std::nullopt, "15RTgt", "B", 2);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->armoured, "15RTgt");
  EXPECT_EQ(joined->fill_bits, 2);
  EXPECT_EQ(joined->channel, "B");
  EXPECT_EQ(refusal_, PayloadRefusal::kNone);
}

TEST_F(FragmentJoinerTest, JoinsTwoAndThreeFragments) {
  EXPECT_FALSE(Take(2, 1, 3, "55P5TL", "B", 0));
  EXPECT_EQ(refusal_, PayloadRefusal::kNone);
  auto joined = Take(2, 2, 3, "1@00", "B", 2);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->armoured, "55P5TL1@00");
  EXPECT_EQ(joined->fill_bits, 2);  // the last fragment's
  EXPECT_EQ(joined->channel, "B");

  EXPECT_FALSE(Take(3, 1, 7, "aa"));
  EXPECT_FALSE(Take(3, 2, 7, "bb"));
  EXPECT_EQ(refusal_, PayloadRefusal::kNone);
  joined = Take(3, 3, 7, "cc", "A", 4);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->armoured, "aabbcc");
  EXPECT_EQ(joined->fill_bits, 4);
  // Without a message id, too.
  EXPECT_FALSE(Take(2, 1, std::nullopt, "dd"));
  joined = Take(2, 2, std::nullopt, "ee");
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->armoured, "ddee");
  // Completed messages do not count as abandoned, nor does a first fragment that was waiting and
  // then found its second.
  EXPECT_EQ(joiner_.Abandoned(), 0u);
}

TEST_F(FragmentJoinerTest, RefusesFragmentNumbersOutOfRange) {
  struct Case {
    int count;
    int number;
  };
  // The count must be 1 to 9 and the number 1 up to the count. Each bad pair is followed by a good
  // message with the same id, to show that the refusal left nothing behind.
  for (const Case c : {Case{2, 3}, Case{0, 1}, Case{0, 0}, Case{10, 1}, Case{2, 0}, Case{1, 2},
                       Case{-1, 1}, Case{3, -1}}) {
    EXPECT_FALSE(Take(c.count, c.number, 1, "15RT"));
    EXPECT_EQ(refusal_, PayloadRefusal::kFragmentOutOfRange) << c.count << " " << c.number;
    ExpectGoodMessage(1);
  }
  // 9 fragments is the most.
  for (int number = 1; number < 9; ++number) EXPECT_FALSE(Take(9, number, 2, "a"));
  const auto joined = Take(9, 9, 2, "b");
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->armoured, "aaaaaaaab");
}

TEST_F(FragmentJoinerTest, DropsAMessageWhoseFragmentsComeOutOfOrder) {
  // A second fragment with nothing before it.
  EXPECT_FALSE(Take(2, 2, 4, "1@00"));
  EXPECT_EQ(refusal_, PayloadRefusal::kFragmentOutOfOrder);
  ExpectGoodMessage(4);

  // The second fragment before the first: the first then waits for a second that never comes.
  EXPECT_FALSE(Take(2, 2, 5, "bb"));
  EXPECT_EQ(refusal_, PayloadRefusal::kFragmentOutOfOrder);
  EXPECT_FALSE(Take(2, 1, 5, "aa"));
  ExpectGoodMessage(5);  // replaces the waiting first fragment
  EXPECT_EQ(joiner_.Abandoned(), 1u);

  // A missing middle fragment: the third gives nothing and drops the message.
  EXPECT_FALSE(Take(3, 1, 6, "aa"));
  EXPECT_FALSE(Take(3, 3, 6, "cc"));
  EXPECT_EQ(refusal_, PayloadRefusal::kFragmentOutOfOrder);
  EXPECT_EQ(joiner_.Abandoned(), 2u);
  // The third fragment already dropped the message, so this one finds nothing waiting. It is
  // refused without adding to the abandoned count.
  EXPECT_FALSE(Take(3, 2, 6, "bb"));  // too late
  EXPECT_EQ(refusal_, PayloadRefusal::kFragmentOutOfOrder);
  ExpectGoodMessage(6);

  // A fragment repeated, and one whose count differs from its first's.
  EXPECT_FALSE(Take(3, 1, 7, "aa"));
  EXPECT_FALSE(Take(3, 2, 7, "bb"));
  EXPECT_FALSE(Take(3, 2, 7, "bb"));
  EXPECT_EQ(refusal_, PayloadRefusal::kFragmentOutOfOrder);
  EXPECT_FALSE(Take(3, 1, 8, "aa"));
  EXPECT_FALSE(Take(2, 2, 8, "bb"));
  EXPECT_EQ(refusal_, PayloadRefusal::kFragmentOutOfOrder);
  // One each for ids 5, 6, 7 and 8. The refused fragments that had no waiting message, such as the
  // lone second of id 4, add nothing.
  EXPECT_EQ(joiner_.Abandoned(), 4u);
  ExpectGoodMessage(7);
  ExpectGoodMessage(8);
}

TEST_F(FragmentJoinerTest, KeepsMessagesOfOtherIdsChannelsAndSourcesApart) {
  // Five first fragments wait at once, each differing from the others in id, channel or source;
  // having no id counts as a value of its own. The seconds arrive in another order, so matching by
  // arrival would join the wrong halves.
  EXPECT_FALSE(Take(2, 1, 1, "a1"));
  EXPECT_FALSE(Take(2, 1, 2, "b1"));
  EXPECT_FALSE(Take(2, 1, 1, "c1", "B"));
  EXPECT_FALSE(Take(2, 1, 1, "d1", "A", 0, "AIVDO"));
  EXPECT_FALSE(Take(2, 1, std::nullopt, "e1"));
  EXPECT_EQ(refusal_, PayloadRefusal::kNone);

  struct Case {
    std::optional<int> id;
    std::string channel;
    std::string source;
    std::string armoured;
  };
  const std::vector<Case> seconds = {
      {2, "A", "AIVDM", "b1b2"}, {1, "A", "AIVDO", "d1d2"},
      {1, "A", "AIVDM", "a1a2"}, {std::nullopt, "A", "AIVDM", "e1e2"},
      {1, "B", "AIVDM", "c1c2"},
  };
  for (const Case& c : seconds) {
    const auto joined = Take(2, 2, c.id, c.armoured.substr(2), c.channel, 0, c.source);
    ASSERT_TRUE(joined) << c.armoured;
    EXPECT_EQ(joined->armoured, c.armoured);
    EXPECT_EQ(joined->channel, c.channel);
  }
  EXPECT_EQ(joiner_.Abandoned(), 0u);
}

TEST_F(FragmentJoinerTest, ANewFirstFragmentReplacesTheWaitingOne) {
  EXPECT_FALSE(Take(2, 1, 9, "old"));
  EXPECT_FALSE(Take(2, 1, 9, "new"));
  // Replacing a waiting fragment is not a refusal: the new one is accepted, and only the count
  // records the loss.
  EXPECT_EQ(refusal_, PayloadRefusal::kNone);
  EXPECT_EQ(joiner_.Abandoned(), 1u);
  const auto joined = Take(2, 2, 9, "end");
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->armoured, "newend");
}

TEST_F(FragmentJoinerTest, RefusesAJoinedMessageLongerThanAnyPayload) {
  // Just over half the character limit, so each fragment fits alone but the two together do not.
  // With a limit of 10 characters it would be 6, and 12 joined.
  const std::string half(PayloadBits::kMostBits / 6 / 2 + 1, 'w');
  EXPECT_FALSE(Take(2, 1, 1, half));
  EXPECT_FALSE(Take(2, 2, 1, half));
  EXPECT_EQ(refusal_, PayloadRefusal::kTooLong);
  EXPECT_EQ(joiner_.Abandoned(), 1u);
  // A first fragment that is too long by itself is refused at once, without waiting for its
  // second.
  EXPECT_FALSE(Take(2, 1, 1, std::string(PayloadBits::kMostBits / 6 + 1, 'w')));
  EXPECT_EQ(refusal_, PayloadRefusal::kTooLong);
  ExpectGoodMessage(1);
}

TEST_F(FragmentJoinerTest, FirstFragmentsNeverCompletedStayBounded) {
  // Must stay above kMostWaiting: the subtractions below are unsigned and would wrap round, and no
  // fragment would be pushed out.
  const std::size_t kFirsts = 1000;
  for (std::size_t id = 0; id < kFirsts; ++id)
    EXPECT_FALSE(Take(2, 1, static_cast<int>(id), std::string(60, 'w')));
  // Once kMostWaiting firsts are held, each further one pushes out the oldest. The ids still
  // waiting are therefore the last kMostWaiting, which is where the loop below starts.
  EXPECT_EQ(joiner_.Abandoned(), kFirsts - FragmentJoiner::kMostWaiting);
  // The oldest were given up; the newest still wait.
  EXPECT_FALSE(Take(2, 2, 0, "00"));
  EXPECT_EQ(refusal_, PayloadRefusal::kFragmentOutOfOrder);
  for (std::size_t id = kFirsts - FragmentJoiner::kMostWaiting; id < kFirsts; ++id)
    EXPECT_TRUE(Take(2, 2, static_cast<int>(id), "00")) << id;
  // Unchanged, since neither the refused second of id 0 nor the completed messages count as
  // abandoned.
  EXPECT_EQ(joiner_.Abandoned(), kFirsts - FragmentJoiner::kMostWaiting);
  ExpectGoodMessage(1);
}

}  // namespace
}  // namespace tarvo_test
