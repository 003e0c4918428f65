#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tarvo/nmea/dispatcher/fix.h"
#include "tarvo/nmea/dispatcher/nmea0183.h"

namespace tarvo::nmea {

/// Merges the sentences of one epoch into one Fix, as gpsd's TPV report does. Feed it every
/// sentence a dispatcher took in; it hands out an epoch's fix when the next epoch begins, and
/// the last one on Flush.
///
///   FixEpoch epoch;
///   while (read(line)) {
///     nmea << line;
///     if (nmea.Parse())
///       if (std::optional<Fix> fix = epoch.Take(nmea)) use(*fix);
///   }
///   if (std::optional<Fix> fix = epoch.Flush()) use(*fix);
///
/// An epoch is the time of day its sentences give; talkers mix freely (GPGGA, GNRMC, one GNGSA
/// per system). A sentence without a time (GSA, GSV, VTG) joins the epoch under way, so a
/// receiver that sends them before its first timed sentence of an epoch has them counted with
/// the epoch before. A sentence of a kind the epoch already holds (same talker, mnemonic and,
/// for GSA, system) begins a new epoch too, so a stream without times still comes out epoch by
/// epoch. The UTC moment is that of an RMC or ZDA when the epoch has one. Of two values for one
/// member the first is kept; satellites used come from GGA, or
/// else are the sum of the GSA lists; satellites in view are summed over the talkers, counting
/// each talker's largest GSV count once (its signals see the same satellites).
class FixEpoch {
 public:
  /// Takes the sentence the dispatcher's last Parse took in; returns the fix of the epoch
  /// before when this sentence began a new one. Sentences that say nothing of a fix pass.
  std::optional<Fix> Take(const CNMEA0183& nmea);
  /// As the other Take, for the sentence `decoder` has just read.
  std::optional<Fix> Take(const RESPONSE& decoder);
  /// The epoch under way, if it holds anything; the next sentence begins a new one.
  std::optional<Fix> Flush();

 private:
  // Which sentences the epoch holds, to tell a repeat.
  static constexpr std::size_t kMaxKinds = 64;
  void Merge(const Fix& part, const std::string& kind);

  Fix fix_;
  std::vector<std::string> kinds_;
  std::optional<int> used_by_gga_;
  std::optional<int> used_by_gsa_;
  // The moment of a sentence that carries its own date (RMC, ZDA): it beats the date a
  // time-only sentence took from the stream, which lags when the date changes.
  OptionalUtcTime dated_utc_;
  // The largest in-view count of each talker's GSV.
  std::vector<std::pair<std::string, int>> in_view_;
};

}  // namespace tarvo::nmea
