#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/nmea/core/sentence.h"
#include "tarvo/nmea/sentences/gsv.h"

namespace tarvo::nmea {

/// One satellite of a sky view; a field the sentence left empty is absent.
struct SkySatellite {
  std::string System;            ///< of the talker: "GPS", "GLONASS", "Galileo", ... (gnss_words.h)
  int Number = 0;                ///< satellite ID (PRN number) as the sentence gave it
  std::optional<int> Elevation;  ///< degrees
  std::optional<int> Azimuth;    ///< degrees true
  std::optional<int> SignalToNoise;  ///< dB-Hz; absent when the satellite is not tracked
  std::optional<int> SignalId;       ///< NMEA 4.10
};

/// The satellites one talker reported on one signal over one complete cycle of GSV messages.
struct SatelliteView {
  std::string Talker;           ///< "GP", "GL", "GA", ...
  std::string System;           ///< "GPS", "GLONASS", "Galileo", ... of the talker (gnss_words.h)
  std::optional<int> SignalId;  ///< the GSV signal ID (NMEA 4.10); absent before it
  int SatellitesInView = 0;     ///< as the cycle's messages declared it
  std::vector<SkySatellite> Satellites;  ///< the satellites, in the order the messages gave them
};

/// Gathers GSV messages into one view per talker and signal. A cycle of any number of messages
/// becomes a view when its last message arrives in order; a cycle whose message numbers skip,
/// or that a new message 1 interrupts, is dropped, so no view mixes two cycles. Each view
/// keeps its last complete cycle until the same talker and signal complete another.
class SkyViewGatherer {
 public:
  /// Bounds on memory whatever the input: satellites beyond these are dropped, as are views
  /// and cycles of further talkers and signals.
  static constexpr std::size_t kMaxSatellitesPerView = 64;
  static constexpr std::size_t kMaxViews = 32;  ///< the most views, and cycles under way, kept

  /// Takes the message `gsv` has just read from `data` (the sentence without its checksum);
  /// returns the view the message completed (valid until the next Take or Clear), or null.
  const SatelliteView* Take(const GSV& gsv, const CSENTENCE& data);
  /// The complete views, by talker and then signal id (no signal id first).
  const std::vector<SatelliteView>& Views() const { return views_; }
  /// Forgets every view and the cycles under way.
  void Clear();

 private:
  struct Cycle {
    SatelliteView view;
    int messages = 0;
    int next_message = 1;
  };

  Cycle* CycleOf(const std::string& talker, const std::optional<int>& signal_id);
  void DropCycle(const std::string& talker, const std::optional<int>& signal_id);
  const SatelliteView* Complete(SatelliteView view);

  std::vector<SatelliteView> views_;
  std::vector<Cycle> cycles_;  ///< under way
};

}  // namespace tarvo::nmea
