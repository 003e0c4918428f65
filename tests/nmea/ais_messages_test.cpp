/*
 * Decodes AIS payloads without the sentence dispatcher: LineReceiver splits a line into a Fragment
 * and hands it to an AisReceiver, which returns a message once the last fragment is in, or null
 * and a refusal. A table of recorded messages checks the decoded members and wording by type, and
 * further tests cover payloads of unusual length. The last tests pass completed messages on to a
 * VesselTable, which joins what one MMSI sent in different messages and has a limit on its size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/nmea/ais/aid_to_navigation_report.h"
#include "tarvo/nmea/ais/ais_receiver.h"
#include "tarvo/nmea/ais/base_station_report.h"
#include "tarvo/nmea/ais/class_b_extended_report.h"
#include "tarvo/nmea/ais/class_b_position_report.h"
#include "tarvo/nmea/ais/class_b_static_data.h"
#include "tarvo/nmea/ais/long_range_report.h"
#include "tarvo/nmea/ais/other_message.h"
#include "tarvo/nmea/ais/position_report.h"
#include "tarvo/nmea/ais/sar_aircraft_report.h"
#include "tarvo/nmea/ais/static_voyage_data.h"
#include "tarvo/nmea/ais/vessel_table.h"
#include "tarvo/tarvo.h"

// Messages of each decoded type from recorded traffic (data/ais/real_traffic.nmea), their
// members as gpsdecode gives them.
namespace tarvo_test {
namespace {

namespace ais = tarvo::nmea::ais;
using ais::PayloadRefusal;

// Positions come in 1/10000 of a minute, about 1.67e-6 degrees a step. Six decimals are off by at
// most 0.5e-6, so this tolerance accepts the rounding but still fails a value that is one step
// out.
constexpr double kDegree = 1e-6;  // gpsdecode's precision

// Feeds VDM/VDO lines to one receiver, the fragment's fields read here from the line.
class LineReceiver {
 public:
  // Cuts the line at the star and does not look at the checksum, so tests may write *00 or leave
  // it out; without a star find gives npos and the whole line is kept. The line needs all seven
  // fields, and std::stoi throws where a number is missing. Only the last fragment of a message
  // can give a non-null result.
  const ais::AisMessage* Take(const std::string& line) {
    fields_ = Split(line.substr(0, line.find('*')));
    ais::Fragment fragment;
    // This view, without the leading "!", points into fields_[0]. That is why the fields are a
    // member and not a local: they stay in place until the next Take.
    fragment.source = std::string_view(fields_[0]).substr(1);
    fragment.count = std::stoi(fields_[1]);
    fragment.number = std::stoi(fields_[2]);
    // An empty id, usual for a message in one sentence, leaves message_id at its default;
    // std::stoi would throw on it.
    if (!fields_[3].empty()) fragment.message_id = std::stoi(fields_[3]);
    fragment.channel = fields_[4];
    fragment.payload = fields_[5];
    fragment.fill_bits = std::stoi(fields_[6]);
    return receiver_.Take(fragment);
  }
  PayloadRefusal LastRefusal() const { return receiver_.LastRefusal(); }

 private:
  // Starts with one empty field and opens another at each comma, so empty fields keep their place:
  // "1,,A" gives "1", "" and "A". Dropping them would shift the channel and payload to wrong
  // indexes.
  static std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> fields(1);
    for (char character : text) {
      if (character == ',')
        fields.emplace_back();
      else
        fields.back() += character;
    }
    return fields;
  }

  std::vector<std::string> fields_;
  ais::AisReceiver receiver_;
};

// What the last of the lines of one message completed.
struct Received {
  // The lines go to one receiver in order, and each overwrites the result before it, so only the
  // last line's message and refusal remain. An earlier fragment's null is expected and not
  // checked.
  explicit Received(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      message = receiver.Take(line);
      refusal = receiver.LastRefusal();
    }
  }

  // Kept beside the pointer it handed out, so that the receiver lives for as long as message is
  // read.
  LineReceiver receiver;
  const ais::AisMessage* message = nullptr;
  PayloadRefusal refusal = PayloadRefusal::kNone;
};

// Throws instead of using ASSERT_NE, which needs a function returning void. googletest catches the
// exception and fails the test, so a message of the wrong class is never read through a bad
// reference.
template <class Message>
const Message& As(const ais::AisMessage& message) {
  const auto* typed = dynamic_cast<const Message*>(&message);
  if (!typed) throw std::runtime_error("not the expected message class");
  return *typed;
}

// On an empty value the ASSERT leaves only this helper, before the dereference; the test is marked
// failed and the caller goes on to its remaining members.
void ExpectDegrees(std::optional<double> actual, double expected) {
  ASSERT_TRUE(actual);
  EXPECT_NEAR(*actual, expected, kDegree);
}

// One message: the lines that carry it, in sending order, what its common members must be, and a
// check that casts it to its own class with As.
struct MessageCase {
  const char* name;
  std::vector<std::string> lines;
  int type;
  int mmsi;
  std::function<void(const ais::AisMessage&)> check;
  const char* plain_english = nullptr;  // checked when given
};

// googletest finds this by argument lookup, so it must stay in the namespace of MessageCase.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const MessageCase& c, std::ostream* out) {
  *out << c.name;
}

std::vector<MessageCase> MessageCases() {
  return {
      {"PositionType1",
       {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A"},
       1,
       371798000,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::PositionReport>(message);
         EXPECT_EQ(m.Status, 0);
         EXPECT_FALSE(m.Turn);  // beyond 126: only "turning fast to port"
         // The raw indicator is kept even though no rate can be worked out from it, so the
         // direction of a fast turn is not lost.
         EXPECT_EQ(m.TurnIndicator, -127);
         // Compared exactly, here and for the other speeds and courses: the decoder must give the
         // very double nearest to 12.3, not one that is off in its last digit.
         EXPECT_EQ(m.Speed, 12.3);
         EXPECT_TRUE(m.Accuracy);
         ExpectDegrees(m.Longitude, -123.395383);
         ExpectDegrees(m.Latitude, 48.381633);
         EXPECT_EQ(m.Course, 224.0);
         EXPECT_EQ(m.Heading, 215);
         EXPECT_EQ(m.Second, 33);
         EXPECT_EQ(m.Maneuver, 0);
         EXPECT_FALSE(m.Raim);
         EXPECT_EQ(m.Radio, 34017);
         EXPECT_EQ(m.Channel, "A");
       },
       "Class A vessel 371798000 under way using engine at 48.38163 N 123.39538 W, 12.3 knots, "
       "course 224.0, heading 215"},
      {"PositionType2",
       {"!AIVDM,1,1,,B,25Cjtd0Oj;Jp7ilG7=UkKBoB0<06,0*60"},
       2,
       356302000,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::PositionReport>(message);
         // The same limit on the other side: plus 127 is a fast turn to starboard, again with no
         // rate.
         EXPECT_EQ(m.TurnIndicator, 127);
         EXPECT_FALSE(m.Turn);
         EXPECT_EQ(m.Speed, 13.9);
         EXPECT_FALSE(m.Accuracy);
         ExpectDegrees(m.Longitude, -71.626143);
         ExpectDegrees(m.Latitude, 40.392358);
         EXPECT_EQ(m.Course, 87.7);
         EXPECT_EQ(m.Heading, 91);
         EXPECT_EQ(m.Second, 41);
         EXPECT_EQ(m.Radio, 49158);
       }},
      // Turning to port. gpsdecode -u gives the indicator as -22 (bits 42 to 49, the "r" and
      // "Q" of the payload: 111010 10); its scaled "turn" of 22 drops the sign. The rate is
      // (-22 / 4.733) squared with the indicator's sign: -21.6 degrees per minute.
      {"PositionTurningToPort",
       {"!AIVDM,1,1,,A,13@b840rQVrf?h`IvbE9`G:d0>`<,0*66"},
       1,
       218794000,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::PositionReport>(message);
         EXPECT_EQ(m.TurnIndicator, -22);
         // 22 / 4.733 is 4.648, and its square is 21.61. The exact comparison holds only if the
         // rate is rounded to one decimal, and the sign has to be put back after squaring.
         EXPECT_EQ(m.Turn, -21.6);
         EXPECT_EQ(m.Speed, 10.2);
         ExpectDegrees(m.Longitude, -73.783433);
         ExpectDegrees(m.Latitude, 45.401740);
         EXPECT_EQ(m.Course, 246.5);
         EXPECT_EQ(m.Heading, 229);
         EXPECT_EQ(m.Second, 22);
       }},
      // Everything of the motion "not available": speed 1023, lat 91, lon 181, course 3600,
      // heading 511, turn -128.
      {"PositionType3NotAvailable",
       {"!AIVDM,1,1,,B,33`hBOEP?w<tSF0l4Q@>4?wv0qiP,0*15"},
       3,
       244060797,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::PositionReport>(message);
         // The status is known although the motion is not, so the text still says "moored". It
         // then says the position is unknown and leaves out speed, course and heading.
         EXPECT_EQ(m.Status, 5);
         EXPECT_FALSE(m.Turn);
         EXPECT_FALSE(m.TurnIndicator);
         EXPECT_FALSE(m.Speed);
         EXPECT_FALSE(m.Longitude);
         EXPECT_FALSE(m.Latitude);
         EXPECT_FALSE(m.Course);
         EXPECT_FALSE(m.Heading);
         // Above 59 this is no second of a minute but a code for the state of the positioning
         // system. It is kept as sent and not turned into an empty value.
         EXPECT_EQ(m.Second, 63);
         EXPECT_EQ(m.Radio, 236640);
       },
       "Class A vessel 244060797 moored at an unknown position"},
      {"BaseStation",
       {"!AIVDM,1,1,,A,403OviQuMGCqWrRO9>E6fE700@GO,0*4D"},
       4,
       3669702,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::BaseStationReport>(message);
         EXPECT_EQ(m.Year, 2007);
         EXPECT_EQ(m.Month, 5);
         EXPECT_EQ(m.Day, 14);
         EXPECT_EQ(m.Hour, 19);
         EXPECT_EQ(m.Minute, 57);
         EXPECT_EQ(m.Second, 39);
         EXPECT_TRUE(m.Accuracy);
         ExpectDegrees(m.Longitude, -76.352362);
         ExpectDegrees(m.Latitude, 36.883767);
         EXPECT_EQ(m.PositionFixType, 7);
         EXPECT_EQ(m.Radio, 67039);
       }},
      // A base station that knows neither the time ("0000-00-00T24:60:60") nor its place.
      {"BaseStationNotAvailable",
       {"!AIVDM,1,1,,A,402Fha0000Htt<tSF0l4Q@000d20,0*65"},
       4,
       2470052,
       [](const ais::AisMessage& message) {
         // Each part of the time has its own "not available" value, 0 for year, month and day, 24
         // for the hour and 60 for minute and second, so each is expected empty by itself.
         const auto& m = As<ais::BaseStationReport>(message);
         EXPECT_FALSE(m.Year);
         EXPECT_FALSE(m.Month);
         EXPECT_FALSE(m.Day);
         EXPECT_FALSE(m.Hour);
         EXPECT_FALSE(m.Minute);
         EXPECT_FALSE(m.Second);
         EXPECT_FALSE(m.Longitude);
         EXPECT_FALSE(m.Latitude);
         // Unlike the time and position, an undefined fix type stays the number 0 and does not
         // become empty.
         EXPECT_EQ(m.PositionFixType, 0);
       }},
      {"StaticVoyageInTwoFragments",
       {"!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C",
        "!AIVDM,2,2,1,A,88888888880,2*25"},
       5,
       351759000,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::StaticVoyageData>(message);
         EXPECT_EQ(m.AisVersion, 0);
         EXPECT_EQ(m.Imo, 9134270);
         EXPECT_EQ(m.CallSign, "3FOF8");
         EXPECT_EQ(m.ShipName, "EVER DIADEM");
         EXPECT_EQ(m.ShipType, 70);
         // Distances from the antenna to the four sides. The text adds them up: 225 + 70 is the
         // length of 295 m, and 1 + 31 the beam of 32 m.
         EXPECT_EQ(m.ToBow, 225);
         EXPECT_EQ(m.ToStern, 70);
         EXPECT_EQ(m.ToPort, 1);
         EXPECT_EQ(m.ToStarboard, 31);
         EXPECT_EQ(m.PositionFixType, 1);
         EXPECT_EQ(m.Month, 5);
         EXPECT_EQ(m.Day, 15);
         EXPECT_EQ(m.Hour, 14);
         EXPECT_EQ(m.Minute, 0);
         EXPECT_EQ(m.Draught, 12.2);
         EXPECT_EQ(m.Destination, "NEW YORK");
         EXPECT_FALSE(m.Dte);
       },
       "Vessel 351759000 \"EVER DIADEM\", call sign 3FOF8, IMO 9134270, cargo, 295 m by 32 m, "
       "draught 12.2 m, bound for NEW YORK"},
      {"SarAircraft",
       {"!AIVDM,1,1,,B,91b55wi;hbOS@OdQAC062Ch2089h,0*30"},
       9,
       111232511,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::SarAircraftReport>(message);
         EXPECT_EQ(m.Altitude, 303);
         // A search and rescue aircraft sends its speed in whole knots, not in tenths as a vessel
         // does, so 42 must not come out as 4.2.
         EXPECT_EQ(m.Speed, 42);
         EXPECT_FALSE(m.Accuracy);
         ExpectDegrees(m.Longitude, -6.278843);
         ExpectDegrees(m.Latitude, 58.144);
         EXPECT_EQ(m.Course, 154.5);
         EXPECT_EQ(m.Second, 15);
         EXPECT_TRUE(m.Dte);
         EXPECT_EQ(m.Radio, 33392);
       }},
      {"ClassBPosition",
       {"!AIVDM,1,1,,A,B52K>;h00Fc>jpUlNV@ikwpUoP06,0*4C"},
       18,
       338087471,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::ClassBPositionReport>(message);
         EXPECT_EQ(m.Speed, 0.1);
         EXPECT_FALSE(m.Accuracy);
         ExpectDegrees(m.Longitude, -74.072132);
         ExpectDegrees(m.Latitude, 40.684540);
         EXPECT_EQ(m.Course, 79.6);
         // The heading is missing here while speed and course are present, and the text ends after
         // the course without a word about it.
         EXPECT_FALSE(m.Heading);
         EXPECT_EQ(m.Second, 49);
         EXPECT_TRUE(m.CarrierSense);
         EXPECT_FALSE(m.Display);
         EXPECT_TRUE(m.Dsc);
         EXPECT_TRUE(m.Band);
         EXPECT_TRUE(m.Message22);
         EXPECT_FALSE(m.Assigned);
         EXPECT_TRUE(m.Raim);
         EXPECT_EQ(m.Radio, 917510);
       },
       "Class B vessel 338087471 at 40.68454 N 74.07213 W, 0.1 knots, course 79.6"},
      {"ClassBPositionNoCourse",
       {"!AIVDM,1,1,,A,B3`eLE00006R0J7Si`WQ3wP1jDkr,0*3C"},
       18,
       244014164,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::ClassBPositionReport>(message);
         // A speed of zero is a reading, not a missing value, so it must be present and the text
         // says "0.0 knots". The course that is not available is left out of the text.
         EXPECT_EQ(m.Speed, 0.0);
         ExpectDegrees(m.Longitude, 5.707180);
         ExpectDegrees(m.Latitude, 52.841188);
         EXPECT_FALSE(m.Course);
         EXPECT_FALSE(m.Heading);
         EXPECT_EQ(m.Second, 0);
         EXPECT_FALSE(m.CarrierSense);
       },
       "Class B vessel 244014164 at 52.84119 N 5.70718 E, 0.0 knots"},
      {"ClassBExtended",
       {"!AIVDM,1,1,,B,C5N3SRgPEnJGEBT>NhWAwwo862PaLELTBJ:V00000000S0D:R220,0*0B"},
       19,
       367059850,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::ClassBExtendedReport>(message);
         EXPECT_EQ(m.Speed, 8.7);
         ExpectDegrees(m.Longitude, -88.810392);
         ExpectDegrees(m.Latitude, 29.543695);
         EXPECT_EQ(m.Course, 335.9);
         EXPECT_FALSE(m.Heading);
         EXPECT_EQ(m.Second, 46);
         EXPECT_EQ(m.Regional, 4);
         EXPECT_EQ(m.ShipName, "CAPT.J.RIMES");
         EXPECT_EQ(m.ShipType, 70);
         EXPECT_EQ(m.ToBow, 5);
         EXPECT_EQ(m.ToStern, 21);
         EXPECT_EQ(m.ToPort, 4);
         EXPECT_EQ(m.ToStarboard, 4);
         EXPECT_EQ(m.PositionFixType, 1);
         EXPECT_FALSE(m.Raim);
         EXPECT_FALSE(m.Dte);
         EXPECT_FALSE(m.Assigned);
       }},
      // A name longer than 20 characters: the rest follows the fixed fields.
      {"AidToNavigationWithNameExtension",
       {"!AIVDM,2,1,5,B,E1mg=5J1T4W0h97aRh6ba84<h2d;W:Te=eLvH50```q,0*46",
        "!AIVDM,2,2,5,B,:D44QDlp0C1DU00,2*36"},
       21,
       123456789,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::AidToNavigationReport>(message);
         EXPECT_EQ(m.AidType, 20);
         // The fixed field holds 20 characters, "CHINA ROSE MURPHY EX", and the extension adds
         // "PRESS ALERT". The two are joined with nothing in between.
         EXPECT_EQ(m.Name, "CHINA ROSE MURPHY EXPRESS ALERT");
         EXPECT_FALSE(m.Accuracy);
         ExpectDegrees(m.Longitude, -122.698592);
         ExpectDegrees(m.Latitude, 47.920618);
         EXPECT_EQ(m.ToBow, 5);
         EXPECT_EQ(m.ToStern, 5);
         EXPECT_EQ(m.ToPort, 5);
         EXPECT_EQ(m.ToStarboard, 5);
         EXPECT_EQ(m.PositionFixType, 1);
         EXPECT_EQ(m.Second, 50);
         EXPECT_EQ(m.Regional, 165);
         EXPECT_FALSE(m.OffPosition);
         EXPECT_FALSE(m.VirtualAid);
         EXPECT_EQ(m.Channel, "B");
       }},
      // The A message, then the B message of the same vessel: B carries the name A gave.
      {"ClassBStaticDataJoined",
       {"!AIVDM,1,1,,A,H42O55i18tMET00000000000000,2*6D",
        "!AIVDM,1,1,,A,H42O55lti4hhhilD3nink000?050,0*40"},
       24,
       271041815,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::ClassBStaticData>(message);
         EXPECT_EQ(m.PartNumber, 1);
         // Part B has no name field. The receiver must have remembered the name from part A under
         // the same MMSI, which works only because both lines go to one receiver.
         EXPECT_EQ(m.ShipName, "PROGUY");
         EXPECT_EQ(m.ShipType, 60);
         // gpsdecode gives the 42 bits as "1D00014"; the vendor's own part is the first three.
         EXPECT_EQ(m.VendorId, "1D0");
         EXPECT_EQ(m.Model, 12);
         EXPECT_EQ(m.Serial, 199796);
         EXPECT_EQ(m.CallSign, "TC6163");
         EXPECT_EQ(m.ToBow, 0);
         EXPECT_EQ(m.ToStern, 15);
         EXPECT_EQ(m.ToPort, 0);
         EXPECT_EQ(m.ToStarboard, 5);
         // Only an auxiliary craft, with an MMSI that begins with 98, sends its mothership's MMSI
         // in the bits of the dimensions. This MMSI begins with 27, so the dimensions above are
         // filled and this is empty.
         EXPECT_FALSE(m.MothershipMmsi);
       },
       "Class B vessel 271041815 \"PROGUY\", call sign TC6163, passenger, 15 m by 5 m (static "
       "data part B)"},
      {"ClassBStaticDataAOnly",
       {"!AIVDM,1,1,,A,H42O55i18tMET00000000000000,2*6D"},
       24,
       271041815,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::ClassBStaticData>(message);
         EXPECT_EQ(m.PartNumber, 0);
         EXPECT_EQ(m.ShipName, "PROGUY");
         // Part A carries only the name. Numbers it does not have are empty optionals, while the
         // call sign is plain text and so an empty string.
         EXPECT_FALSE(m.ShipType);
         EXPECT_EQ(m.CallSign, "");
         EXPECT_FALSE(m.ToBow);
       },
       "Class B vessel 271041815 \"PROGUY\" (static data part A)"},
      {"LongRange",
       {"!AIVDM,1,1,,B,KC5E2b@U19PFdLbMuc5=ROv62<7m,0*16"},
       27,
       206914217,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::LongRangeReport>(message);
         EXPECT_EQ(m.Repeat, 1);
         EXPECT_EQ(m.Status, 2);
         EXPECT_FALSE(m.Accuracy);
         EXPECT_FALSE(m.Raim);
         // gpsdecode -u: lon 82214, lat 2904 tenths of a minute (it shows 137.0 and 4.8).
         ExpectDegrees(m.Longitude, 82214 / 600.0);
         ExpectDegrees(m.Latitude, 2904 / 600.0);
         EXPECT_EQ(m.Speed, 57);
         EXPECT_EQ(m.Course, 167);
         EXPECT_FALSE(m.NotCurrentFix);
       },
       "Long-range report of vessel 206914217 not under command at 4.84000 N 137.02333 E, 57.0 "
       "knots, course 167.0"},
      // Course 511: not available.
      {"LongRangeNoCourse",
       {"!AIVDM,1,1,,B,Kk`kDpu@;LkmU0Ot,0*20"},
       27,
       244110563,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::LongRangeReport>(message);
         EXPECT_EQ(m.Repeat, 3);
         EXPECT_EQ(m.Status, 5);
         // Both flags are set here and clear in the case before, so the two cases together would
         // show a flag that is stuck or read from the wrong bit.
         EXPECT_TRUE(m.Accuracy);
         EXPECT_TRUE(m.Raim);
         ExpectDegrees(m.Longitude, 2931 / 600.0);
         ExpectDegrees(m.Latitude, 31434 / 600.0);
         EXPECT_EQ(m.Speed, 0);
         EXPECT_FALSE(m.Course);
       }},
      // Binary broadcast: dac 366, fid 56 and gpsdecode's 256 data bits after them.
      {"OtherType8",
       {"!AIVDM,1,1,,A,85Mwp`1Kf3aCnsNvBWLi=wQuNhA5t43N`5nCuI=p<IBfVqnMgPGs,0*47"},
       8,
       366999712,
       [](const ais::AisMessage& message) {
         const auto& m = As<ais::OtherMessage>(message);
         EXPECT_EQ(m.BitCount, 312u);
         // Data is the whole payload in hex, 4 bits a digit: 312 / 4 is 78. The first 40 bits take
         // 10 digits; then 366 in 10 bits and 56 in 6 bits make 0101 1011 1011 1000, which is
         // "5bb8". The 64 digits left are the 256 data bits.
         ASSERT_EQ(m.Data.size(), 78u);
         EXPECT_EQ(m.Data.substr(10, 4), "5bb8");  // 40 bits in: dac 366, fid 56
         EXPECT_EQ(m.Data.substr(14),
                   "3a53dbb7be4a773137f87d7b0445f040dea05d93f593783194ae9b9d9dbe05fb");
       },
       "AIS message of type 8 from 366999712: 312 bits"},
  };
}

class AisMessageTest : public ::testing::TestWithParam<MessageCase> {};

// The message must be known to exist before anything reads it, hence the ASSERT; if it is null,
// the refusal's text is printed as the reason. The members that all types share are checked here,
// the rest by the case's own function.
TEST_P(AisMessageTest, DecodesTheMembersGpsdecodeGives) {
  const MessageCase& c = GetParam();
  const Received received(c.lines);
  ASSERT_NE(received.message, nullptr) << ais::PayloadRefusalText(received.refusal);
  EXPECT_EQ(received.refusal, PayloadRefusal::kNone);
  EXPECT_EQ(received.message->Type, c.type);
  EXPECT_EQ(received.message->Mmsi, c.mmsi);
  c.check(*received.message);
  if (c.plain_english) {
    EXPECT_EQ(received.message->PlainEnglish(), c.plain_english);
  }
}

// Becomes part of the test's name, so a new case needs a name that is unique and made only of
// letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<MessageCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(RealTraffic, AisMessageTest, ::testing::ValuesIn(MessageCases()),
                         CaseName);

// Payloads of the right type but the wrong number of bits.
TEST(AisMessage, RefusesPayloadsOfTheWrongLengthForTheirType) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
  };
  // The checksums are dummies, since LineReceiver stops at the star. "15RTgt" is 36 bits, less
  // than the 38 of type, repeat and MMSI together. The lone type 5 fragment has 60 characters, 360
  // bits. The long type 4 has 29 characters, 174 bits instead of 168, so being too long is refused
  // as well as being too short.
  const std::vector<Case> cases = {
      {"type 1 cut short", {"!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g,0*00"}},
      {"type 1 under its type, repeat and MMSI", {"!AIVDM,1,1,,A,15RTgt,0*00"}},
      {"type 5 of one fragment",
       {"!AIVDM,1,1,,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*00"}},
      {"type 4 a character too long", {"!AIVDM,1,1,,A,403OviQuMGCqWrRO9>E6fE700@GO0,0*00"}},
      {"type 18 cut short", {"!AIVDM,1,1,,A,B52K>;h00Fc>jpUlNV@ikwpUoP0,0*00"}},
      {"type 27 cut short", {"!AIVDM,1,1,,B,Kk`kDpu@;LkmU0O,0*00"}},
      {"type 24 part A cut short", {"!AIVDM,1,1,,A,H42O55i18tMET0000000000000,2*00"}},
      {"type 24 part B cut short", {"!AIVDM,1,1,,A,H42O55lti4hhhilD3nink000?05,0*00"}},
      {"type 21 without its dimensions",
       {"!AIVDM,1,1,,B,E1mg=5J1T4W0h97aRh6ba84<h2d;W:Te=eLvH50,0*00"}},
      {"an empty payload", {"!AIVDM,1,1,,A,,0*00"}},
  };
  for (const Case& c : cases) {
    const Received received(c.lines);
    EXPECT_EQ(received.message, nullptr) << c.name;
    EXPECT_EQ(received.refusal, PayloadRefusal::kWrongLength) << c.name;
  }
}

// Some transmitters leave off the last bits of a type 5; a field they did not send is not
// available rather than read as zero bits.
TEST(AisMessage, AFieldBeyondAShortenedPayloadKeepsItsDefault) {
  // Both fragments of the EVER DIADEM message joined into one payload of 71 characters; with 2
  // fill bits that is the full 424 bits.
  const std::string payload =
      "55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp888888888880";
  const Received whole({"!AIVDM,1,1,,A," + payload + ",2"});
  const Received shortened({"!AIVDM,1,1,,A," + payload.substr(0, 70) + ",0"});  // 420 bits
  ASSERT_NE(whole.message, nullptr);
  ASSERT_NE(shortened.message, nullptr);
  // The destination ends after 422 bits and the Dte bit follows it. In the full message that bit
  // is sent and reads false; 420 bits do not reach it, so the default, true, stays. The cut also
  // takes 2 bits off the destination's last character, which is only padding, so the name is
  // unharmed.
  EXPECT_FALSE(As<ais::StaticVoyageData>(*whole.message).Dte);
  EXPECT_TRUE(As<ais::StaticVoyageData>(*shortened.message).Dte);
  EXPECT_EQ(As<ais::StaticVoyageData>(*shortened.message).Destination, "NEW YORK");
}

// The rest of a long aid-to-navigation name may be cut anywhere; its whole characters count.
TEST(AisMessage, TakesAnAidToNavigationNameExtensionOfAnyLength) {
  const std::string first = "E1mg=5J1T4W0h97aRh6ba84<h2d;W:Te=eLvH50```q";
  const std::string second = ":D44QDlp0C1DU00";
  // The number of payload characters taken after the 46th, the fill bits of the last one, and the
  // name that must come out.
  struct Case {
    std::size_t extension_characters;
    int fill_bits;
    const char* name;
  };
  // The fixed fields end 2 bits into the 46th character.
  for (const Case c : {Case{0, 4, "CHINA ROSE MURPHY EX"}, Case{1, 2, "CHINA ROSE MURPHY EXP"},
                       Case{1, 5, "CHINA ROSE MURPHY EX"}, Case{2, 4, "CHINA ROSE MURPHY EXPR"},
                       Case{13, 2, "CHINA ROSE MURPHY EXPRESS ALERT"}}) {
    // 46 characters with 4 fill bits are 272 bits, just the fixed fields. One more with 2 fill
    // bits gives 280: 8 bits over, one whole character, "P". With 5 fill bits it gives 277: 5 bits
    // over, too few for a character, so nothing is added. Two more with 4 fill bits give 284: 12
    // bits, "PR".
    const std::string payload = (first + second).substr(0, 46 + c.extension_characters);
    const Received received({"!AIVDM,1,1,,B," + payload + "," + std::to_string(c.fill_bits)});
    ASSERT_NE(received.message, nullptr) << ais::PayloadRefusalText(received.refusal);
    EXPECT_EQ(As<ais::AidToNavigationReport>(*received.message).Name, c.name)
        << c.extension_characters;
  }
}

// Feeds lines of the recorded traffic to a vessel table.
class VesselTableTest : public ::testing::Test {
 protected:
  // A first fragment gives no message yet and is passed over, so the table sees only complete
  // messages.
  void Take(const std::string& line) {
    const ais::AisMessage* message = receiver_.Take(line);
    if (message) table_.Take(*message);
  }

  LineReceiver receiver_;
  ais::VesselTable table_;
};

TEST_F(VesselTableTest, JoinsAClassAVesselsPositionAndVoyageData) {
  Take("!AIVDM,1,1,,A,13P<JdP000PJ76@N>wBbjFsd00Rp,0*63");
  Take("!AIVDM,2,1,1,B,53P<JdT000038DE?R21Hu>0@u8u@PD622222220`0`:444bWN3C1CCAD,0*49");
  Take("!AIVDM,2,2,1,B,gg5kEp5sCCk1CTh,2*1E");
  // The pointer is kept and read again after later messages without another Find, so the table
  // must update a vessel in place and not move it.
  const ais::Vessel* vessel = table_.Find(235084466);
  ASSERT_NE(vessel, nullptr);
  EXPECT_EQ(vessel->LastType, 5);
  EXPECT_EQ(vessel->Name, "VOS DOROTHEA");
  EXPECT_EQ(vessel->CallSign, "2EES8");
  EXPECT_EQ(vessel->ShipType, 40);
  ExpectDegrees(vessel->Latitude, 52.838097);  // the type 5 has no position
  EXPECT_EQ(vessel->Course, 276.1);

  Take("!AIVDM,1,1,,A,13P<JdP000PJ76@N>wBK:ns206bP,0*72");
  EXPECT_EQ(vessel->LastType, 1);
  ExpectDegrees(vessel->Latitude, 52.838095);
  ExpectDegrees(vessel->Longitude, 5.704013);
  EXPECT_EQ(vessel->Speed, 0.0);
  EXPECT_EQ(vessel->Course, 285.9);
  EXPECT_EQ(vessel->Heading, 221);
  EXPECT_EQ(vessel->Name, "VOS DOROTHEA");
  // Four lines but three messages: the two fragments of the type 5 count once.
  EXPECT_EQ(vessel->Messages, 3u);

  // A report with its motion "not available" leaves the known values.
  ais::PositionReport unknown;
  // Only the type and MMSI are set; the motion members keep their defaults, which mean "not
  // available". The table must count that as nothing new and not overwrite what it has, though
  // LastType does move on to 3.
  unknown.Type = 3;
  unknown.Mmsi = 235084466;
  table_.Take(unknown);
  EXPECT_EQ(vessel->LastType, 3);
  ExpectDegrees(vessel->Latitude, 52.838095);
  EXPECT_EQ(vessel->Speed, 0.0);
  EXPECT_EQ(vessel->Course, 285.9);
  EXPECT_EQ(vessel->Heading, 221);
  // And a type 5 without a ship type or a name leaves those.
  ais::StaticVoyageData empty;
  // The same rule for static data, where a missing name or call sign is an empty string and a
  // missing ship type an empty optional.
  empty.Type = 5;
  empty.Mmsi = 235084466;
  table_.Take(empty);
  EXPECT_EQ(vessel->ShipType, 40);
  EXPECT_EQ(vessel->Name, "VOS DOROTHEA");
  EXPECT_EQ(vessel->CallSign, "2EES8");
}

TEST_F(VesselTableTest, JoinsAClassBVesselsPositionAndStaticData) {
  Take("!AIVDM,1,1,,A,B3`gaQ000062PeWRIt403wTUoP06,0*11");
  Take("!AIVDM,1,1,,B,H3`gaQ1AU0Pttp0000000000003,2*6D");
  Take("!AIVDM,1,1,,B,H3`gaQ4UDBE5847@9nohh01@3220,0*7F");
  Take("!AIVDM,1,1,,B,B3`gaQ000062Pc7RIt403wkUoP06,0*4B");
  // A type 3 of another vessel, its motion all "not available".
  Take("!AIVDM,1,1,,B,33`hBOEP?w<tSF0l4Q@>4?wv0qiP,0*15");

  const ais::Vessel* vessel = table_.Find(244050308);
  ASSERT_NE(vessel, nullptr);
  EXPECT_EQ(vessel->LastType, 18);
  // Two position reports and the two parts of the static data: each part is a message of its own
  // and is counted, unlike the fragments of a type 5.
  EXPECT_EQ(vessel->Messages, 4u);
  EXPECT_EQ(vessel->Name, "TYPHOON");
  EXPECT_EQ(vessel->CallSign, "PI6700");
  EXPECT_EQ(vessel->ShipType, 37);
  ExpectDegrees(vessel->Latitude, 52.691522);
  ExpectDegrees(vessel->Longitude, 5.277157);
  // The latest report gives a course of 0.0, due north, which has to be stored as a value and not
  // taken for a missing one.
  EXPECT_EQ(vessel->Course, 0.0);
  EXPECT_FALSE(vessel->Heading);

  const ais::Vessel* unplaced = table_.Find(244060797);
  ASSERT_NE(unplaced, nullptr);
  // A vessel whose position is not known still gets an entry, with these members empty.
  EXPECT_FALSE(unplaced->Latitude);
  EXPECT_FALSE(unplaced->Speed);
  EXPECT_FALSE(unplaced->Heading);

  // Looking up an MMSI that was not heard gives null and must not add an entry, as the size of 2
  // below confirms.
  EXPECT_EQ(table_.Find(371798000), nullptr);
  const std::vector<const ais::Vessel*> vessels = table_.Vessels();
  ASSERT_EQ(vessels.size(), 2u);
  EXPECT_EQ(table_.Size(), 2u);
  EXPECT_EQ(vessels[0]->Mmsi, 244050308);  // by MMSI
  EXPECT_EQ(vessels[1]->Mmsi, 244060797);
  // A strict comparison: the two times must differ, in the order heard, even though the messages
  // are taken right after one another.
  EXPECT_LT(vessels[0]->LastHeard, vessels[1]->LastHeard);
}

// Fills the table, hears vessel 1 again and then adds three new ones. After that second report the
// order from least recent is 2, 3, 4, 5 and so on with 1 at the end, so the newcomers push out 2,
// 3 and 4. Were the first to arrive dropped instead, 1 would be gone and 4 still there.
TEST_F(VesselTableTest, TheStationHeardLeastRecentlyMakesRoom) {
  ais::ClassBPositionReport report;
  report.Type = 18;
  // Made an int so that it can be compared with, and used as, an MMSI.
  const int kMost = static_cast<int>(ais::VesselTable::kMostVessels);
  for (int mmsi = 1; mmsi <= kMost; ++mmsi) {
    report.Mmsi = mmsi;
    table_.Take(report);
  }
  report.Mmsi = 1;  // heard again, so no longer the least recent
  table_.Take(report);
  for (int mmsi = kMost + 1; mmsi <= kMost + 3; ++mmsi) {
    report.Mmsi = mmsi;
    table_.Take(report);
  }
  // Each newcomer takes the place of exactly one vessel, so the size stays at the limit.
  EXPECT_EQ(table_.Size(), ais::VesselTable::kMostVessels);
  EXPECT_NE(table_.Find(1), nullptr);
  EXPECT_EQ(table_.Find(2), nullptr);
  EXPECT_EQ(table_.Find(3), nullptr);
  EXPECT_EQ(table_.Find(4), nullptr);
  EXPECT_NE(table_.Find(5), nullptr);
  EXPECT_NE(table_.Find(kMost + 3), nullptr);
  EXPECT_EQ(table_.Vessels().size(), ais::VesselTable::kMostVessels);
}

}  // namespace
}  // namespace tarvo_test
