/*
 * Checks the functions that turn AIS code numbers into English words. One table drives both tests:
 * the first compares the listed values with their exact wording, the second takes just the
 * function from each row and sweeps it over a fixed range of values. A text function added to the
 * table is therefore covered by both.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "tarvo/nmea/ais/ais_texts.h"

namespace {

using namespace tarvo::nmea::ais;

struct TextCase {
  // Only labels failure messages; the function called is the one in text.
  const char* table;
  const char* (*text)(int);
  int value;
  const char* expected;
};

// Rows sit on both sides of range ends, where an off-by-one would show: ship type 199 is regional,
// 200 future use, 255 still future use and 256 unknown. INT_MIN and INT_MAX catch a table lookup
// without a bounds check.
const TextCase kCases[] = {
    {"status", NavigationalStatusText, 0, "under way using engine"},
    {"status", NavigationalStatusText, 7, "engaged in fishing"},
    {"status", NavigationalStatusText, 14, "AIS-SART, MOB-AIS or EPIRB-AIS active"},
    {"status", NavigationalStatusText, 15, "not defined"},
    {"status", NavigationalStatusText, 16, "unknown"},
    {"status", NavigationalStatusText, -1, "unknown"},
    {"ship", ShipTypeText, 0, "not available"},
    {"ship", ShipTypeText, 19, "reserved for future use"},
    {"ship", ShipTypeText, 20, "wing in ground craft"},
    {"ship", ShipTypeText, 30, "fishing"},
    {"ship", ShipTypeText, 32, "towing, length over 200 m or breadth over 25 m"},
    {"ship", ShipTypeText, 37, "pleasure craft"},
    {"ship", ShipTypeText, 49, "high-speed craft, no additional information"},
    {"ship", ShipTypeText, 52, "tug"},
    {"ship", ShipTypeText, 60, "passenger"},
    {"ship", ShipTypeText, 71, "cargo, hazardous category A"},
    {"ship", ShipTypeText, 84, "tanker, hazardous category D"},
    {"ship", ShipTypeText, 99, "other type, no additional information"},
    {"ship", ShipTypeText, 100, "reserved for regional use"},
    {"ship", ShipTypeText, 199, "reserved for regional use"},
    {"ship", ShipTypeText, 200, "reserved for future use"},
    {"ship", ShipTypeText, 255, "reserved for future use"},
    {"ship", ShipTypeText, 256, "unknown"},
    {"ship", ShipTypeText, INT_MIN, "unknown"},
    {"aid", AidTypeText, 0, "default, type not specified"},
    {"aid", AidTypeText, 2, "RACON"},
    {"aid", AidTypeText, 20, "cardinal mark N"},
    {"aid", AidTypeText, 31, "light vessel / LANBY / rigs"},
    {"aid", AidTypeText, 32, "unknown"},
    {"epfd", PositionFixTypeText, 0, "undefined"},
    {"epfd", PositionFixTypeText, 3, "combined GPS/GLONASS"},
    {"epfd", PositionFixTypeText, 8, "Galileo"},
    {"epfd", PositionFixTypeText, 12, "not used"},
    {"epfd", PositionFixTypeText, 15, "internal GNSS"},
    {"epfd", PositionFixTypeText, INT_MAX, "unknown"},
    {"maneuver", ManeuverText, 0, "not available"},
    {"maneuver", ManeuverText, 1, "no special maneuver"},
    {"maneuver", ManeuverText, 2, "special maneuver"},
    {"maneuver", ManeuverText, 4, "unknown"},
};

TEST(AisTexts, CodedValuesReadAsTheirWords) {
  for (const TextCase& c : kCases)
    EXPECT_STREQ(c.text(c.value), c.expected) << c.table << " " << c.value;
}

// Every value, in range or not, gets a text that can stand inside a sentence.
TEST(AisTexts, EveryValueHasATrimmedText) {
  for (const TextCase& c : kCases) {
    // 260 values: 0 to 255 plus two beyond each end. A function with several rows is swept once
    // per row, which repeats work but changes no result.
    for (int value = -2; value <= 257; ++value) {
      const char* text = c.text(value);
      // Fatal, because strlen on a null pointer is undefined.
      ASSERT_NE(text, nullptr) << c.table << " " << value;
      const std::size_t length = std::strlen(text);
      // Also fatal: with length 0, length - 1 below would wrap around and index far outside the
      // text.
      ASSERT_GT(length, 0u) << c.table << " " << value;
      EXPECT_NE(text[0], ' ') << c.table << " " << value;
      EXPECT_NE(text[length - 1], ' ') << c.table << " " << value;
    }
  }
}

}  // namespace
