#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/nmea/ais/ais_message.h"
#include "tarvo/nmea/ais/recently_used_map.h"

namespace tarvo::nmea::ais {

/// What the messages of one MMSI have said so far, each member as last given.
struct Vessel {
  int Mmsi = 0;                     ///< the station's MMSI
  int LastType = 0;                 ///< the type of the message heard last
  std::optional<double> Latitude;   ///< degrees, north positive
  std::optional<double> Longitude;  ///< degrees, east positive
  std::optional<double> Speed;      ///< knots
  std::optional<double> Course;     ///< degrees
  std::optional<int> Heading;       ///< true heading, degrees
  std::string Name;                 ///< the vessel name, from type 5, 19, 21 or 24
  std::string CallSign;             ///< the radio call sign, up to 7 characters
  std::optional<int> ShipType;      ///< ship and cargo type; 0 is "not available"
  std::size_t Messages = 0;         ///< how many of the station's messages were taken
  std::uint64_t LastHeard = 0;      ///< the table's count of messages when this one was heard
};

/// The stations around, by MMSI, for an application's own display: each message updates its
/// station with what it says and leaves the rest as known. Memory is bounded: past
/// kMostVessels the station heard least recently makes room.
class VesselTable {
 public:
  static constexpr std::size_t kMostVessels = 10000;  ///< how many stations are kept at the most

  /// Updates the station of `message`'s MMSI with what the message says.
  void Take(const AisMessage& message);

  /// Null when the MMSI was not heard.
  const Vessel* Find(int mmsi) const;
  /// Every station, by MMSI.
  std::vector<const Vessel*> Vessels() const;
  /// The number of stations known.
  std::size_t Size() const { return vessels_.Size(); }

 private:
  RecentlyUsedMap<Vessel> vessels_{kMostVessels};
};

}  // namespace tarvo::nmea::ais
