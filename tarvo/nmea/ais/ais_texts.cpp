/*
 * Turns coded AIS numbers into fixed English phrases. Each public function hands its value to
 * Lookup together with one table, and the value itself is the index, so the order of the lines in
 * a table carries their meaning. ShipTypeText first answers for the ranges its table leaves out.
 * The returned pointers refer to string literals, so callers may keep them and must not free them.
 */
#include "tarvo/nmea/ais/ais_texts.h"

#include <cstddef>
#include <iterator>

namespace tarvo::nmea::ais {

namespace {

// The answer for a value below zero or past a table's end; it keeps the result non-null for
// callers that append it to a string.
constexpr const char* kUnknown = "unknown";

// N is deduced from the array passed in, so the bounds check follows a table's length with no
// separate count to maintain.
template <std::size_t N>
const char* Lookup(const char* const (&texts)[N], int value) {
  // The sign test comes first so that the cast sees no negative value. With the 32 aid types, 31
  // reads the last text, while 32 and -1 return kUnknown.
  if (value < 0 || static_cast<std::size_t>(value) >= N) return kUnknown;
  return texts[value];
}

// Indexed by status, 0 to 15: status 7 gives "engaged in fishing".
constexpr const char* kNavigationalStatus[] = {
    "under way using engine",
    "at anchor",
    "not under command",
    "restricted maneuverability",
    "constrained by her draught",
    "moored",
    "aground",
    "engaged in fishing",
    "under way sailing",
    "reserved for high-speed craft",
    "reserved for wing in ground craft",
    "power-driven vessel towing astern",
    "power-driven vessel pushing ahead or towing alongside",
    "reserved for future use",
    "AIS-SART, MOB-AIS or EPIRB-AIS active",
    "not defined",
};
// Stops the build when a line is lost or added, which would shift later texts onto the wrong
// codes. Two swapped lines would still pass.
static_assert(std::size(kNavigationalStatus) == 16);

// Types 0..99; 100..199 are for regional use and 200..255 are reserved.
constexpr const char* kShipType[] = {
    "not available",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",  // 10
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "reserved for future use",
    "wing in ground craft",  // 20
    "wing in ground craft, hazardous category A",
    "wing in ground craft, hazardous category B",
    "wing in ground craft, hazardous category C",
    "wing in ground craft, hazardous category D",
    "wing in ground craft, reserved for future use",
    "wing in ground craft, reserved for future use",
    "wing in ground craft, reserved for future use",
    "wing in ground craft, reserved for future use",
    "wing in ground craft, no additional information",
    "fishing",  // 30
    "towing",
    "towing, length over 200 m or breadth over 25 m",
    "dredging or underwater operations",
    "diving operations",
    "military operations",
    "sailing",
    "pleasure craft",
    "reserved",
    "reserved",
    "high-speed craft",  // 40
    "high-speed craft, hazardous category A",
    "high-speed craft, hazardous category B",
    "high-speed craft, hazardous category C",
    "high-speed craft, hazardous category D",
    "high-speed craft, reserved for future use",
    "high-speed craft, reserved for future use",
    "high-speed craft, reserved for future use",
    "high-speed craft, reserved for future use",
    "high-speed craft, no additional information",
    "pilot vessel",  // 50
    "search and rescue vessel",
    "tug",
    "port tender",
    "anti-pollution equipment",
    "law enforcement",
    "spare, local vessel",
    "spare, local vessel",
    "medical transport",
    "noncombatant ship",
    "passenger",  // 60
    "passenger, hazardous category A",
    "passenger, hazardous category B",
    "passenger, hazardous category C",
    "passenger, hazardous category D",
    "passenger, reserved for future use",
    "passenger, reserved for future use",
    "passenger, reserved for future use",
    "passenger, reserved for future use",
    "passenger, no additional information",
    "cargo",  // 70
    "cargo, hazardous category A",
    "cargo, hazardous category B",
    "cargo, hazardous category C",
    "cargo, hazardous category D",
    "cargo, reserved for future use",
    "cargo, reserved for future use",
    "cargo, reserved for future use",
    "cargo, reserved for future use",
    "cargo, no additional information",
    "tanker",  // 80
    "tanker, hazardous category A",
    "tanker, hazardous category B",
    "tanker, hazardous category C",
    "tanker, hazardous category D",
    "tanker, reserved for future use",
    "tanker, reserved for future use",
    "tanker, reserved for future use",
    "tanker, reserved for future use",
    "tanker, no additional information",
    "other type",  // 90
    "other type, hazardous category A",
    "other type, hazardous category B",
    "other type, hazardous category C",
    "other type, hazardous category D",
    "other type, reserved for future use",
    "other type, reserved for future use",
    "other type, reserved for future use",
    "other type, reserved for future use",
    "other type, no additional information",
};
// The 100 has to agree with ShipTypeText, which answers for 100 to 255 itself. In the rows for 20,
// 40 and 60 to 90 a last digit of 1 to 4 means hazardous category A to D, so 74 reads "cargo,
// hazardous category D"; the 30s and 50s don't follow that pattern.
static_assert(std::size(kShipType) == 100);

// Beacons 9 to 19 come again as marks 20 to 30, eleven places on: 13 is the port hand beacon, 24
// the port hand mark.
constexpr const char* kAidType[] = {
    "default, type not specified",
    "reference point",
    "RACON",
    "fixed structure off shore",
    "reserved for future use",
    "light, without sectors",
    "light, with sectors",
    "leading light front",
    "leading light rear",
    "beacon, cardinal N",
    "beacon, cardinal E",  // 10
    "beacon, cardinal S",
    "beacon, cardinal W",
    "beacon, port hand",
    "beacon, starboard hand",
    "beacon, preferred channel port hand",
    "beacon, preferred channel starboard hand",
    "beacon, isolated danger",
    "beacon, safe water",
    "beacon, special mark",
    "cardinal mark N",  // 20
    "cardinal mark E",
    "cardinal mark S",
    "cardinal mark W",
    "port hand mark",
    "starboard hand mark",
    "preferred channel port hand",
    "preferred channel starboard hand",
    "isolated danger",
    "safe water",
    "special mark",  // 30
    "light vessel / LANBY / rigs",
};
// Covers all 32 values of the five-bit aid_type field, so a decoded report doesn't reach kUnknown.
static_assert(std::size(kAidType) == 32);

// Codes 9 to 14 need their "not used" lines so that 15 lands on "internal GNSS".
constexpr const char* kPositionFixType[] = {
    "undefined",
    "GPS",
    "GLONASS",
    "combined GPS/GLONASS",
    "Loran-C",
    "Chayka",
    "integrated navigation system",
    "surveyed",
    "Galileo",
    "not used",
    "not used",  // 10
    "not used",
    "not used",
    "not used",
    "not used",
    "internal GNSS",
};
static_assert(std::size(kPositionFixType) == 16);

// Value 3 has its own line, so it reads "not used"; 4 and up give "unknown".
constexpr const char* kManeuver[] = {
    "not available",
    "no special maneuver",
    "special maneuver",
    "not used",
};

}  // namespace

const char* NavigationalStatusText(int status) {
  return Lookup(kNavigationalStatus, status);
}

// Codes 100 to 255 are settled by range, which spares the table 156 repeated lines. The rest goes
// to Lookup: 52 gives "tug", while 256 or a negative code gives "unknown".
const char* ShipTypeText(int ship_and_cargo) {
  if (ship_and_cargo >= 100 && ship_and_cargo <= 199) return "reserved for regional use";
  if (ship_and_cargo >= 200 && ship_and_cargo <= 255) return "reserved for future use";
  return Lookup(kShipType, ship_and_cargo);
}

const char* AidTypeText(int aid_type) {
  return Lookup(kAidType, aid_type);
}

const char* PositionFixTypeText(int epfd) {
  return Lookup(kPositionFixType, epfd);
}

const char* ManeuverText(int indicator) {
  return Lookup(kManeuver, indicator);
}

}  // namespace tarvo::nmea::ais
