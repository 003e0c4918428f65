#pragma once

namespace tarvo::nmea::ais {

// Plain words for the coded values of AIS messages, lower case so that they read well inside a
// sentence ("Class A vessel 258568010 engaged in fishing at ..."). Never null: a code without a
// meaning of its own gets a text that says so ("reserved for future use", "not available"), and
// a value outside the code's range gets "unknown".

/// The navigational status of a Class A vessel, 0..15.
const char* NavigationalStatusText(int status);
/// The type of ship and cargo, 0..255.
const char* ShipTypeText(int ship_and_cargo);
/// The type of an aid to navigation, 0..31.
const char* AidTypeText(int aid_type);
/// The type of electronic position fixing device, 0..15.
const char* PositionFixTypeText(int epfd);
/// The special maneuver indicator, 0..3.
const char* ManeuverText(int indicator);

}  // namespace tarvo::nmea::ais
