#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tarvo/nmea/dispatcher/fix.h"
#include "tarvo/nmea/dispatcher/fix_epoch.h"
#include "tarvo/nmea/dispatcher/nmea0183.h"
#include "tarvo/nmea/dispatcher/sky_track.h"
#include "tarvo/receiver/stream_splitter.h"

namespace tarvo::nmea {

/// One satellite system's share of the sky.
struct ConstellationStatus {
  std::string System;  ///< "GPS", "GLONASS", "Galileo", "BeiDou", "QZSS", "NavIC", "SBAS"
  int InView = 0;      ///< satellites in its views, each counted once over its signals
  int Used = 0;        ///< satellites the latest run of GSA lists, in view or not
  std::vector<SkyPlotSatellite> Satellites;  ///< in view, by number
};

/// The last thing the receiver said to a command.
struct ReplyStatus {
  int Code = -1;  ///< the command code the reply frame carries; for no reply, the command's
  std::optional<std::size_t> Length;  ///< data bytes of the reply; empty when none came in time
  bool Late = false;                  ///< the reply came after its command's reply time had run out
  bool Unsolicited = false;           ///< no command asked for the reply
};

/// What a status display shows of a receiver, gathered from the pieces a ReceivingPort hands
/// over (or a StreamSplitter cuts from a log): the latest fix, the sky per satellite system with
/// the satellites the fix used, the last reply to a command, the last line received, and
/// whether the device is away. Memory stays bounded whatever arrives.
///
///   tarvo::nmea::ReceiverStatus status;
///   while (auto piece = port.Take(std::chrono::milliseconds(200))) {
///     status.Take(*piece);
///     draw(status.LatestFix(), status.Constellations());
///   }
class ReceiverStatus {
 public:
  /// The longest last line kept, in characters.
  static constexpr std::size_t kLongestLine = 160;

  /// Takes one piece of the receiver's stream.
  void Take(const ReceivedPiece& piece);
  /// Ends the input, as at the end of a log: the epoch under way becomes the latest fix.
  void Flush();

  /// The latest complete epoch's fix; the one under way joins when the next begins (or Flush).
  const std::optional<Fix>& LatestFix() const { return latest_fix_; }
  /// The systems seen in the satellites' views or the latest fix's GSA lists, by name.
  std::vector<ConstellationStatus> Constellations() const;
  /// The last reply to a command, or the last command left without one.
  const std::optional<ReplyStatus>& LastReply() const { return last_reply_; }
  /// The last sentence or noise received, without its line end; a byte outside printable ASCII
  /// shows as ".", and a line longer than kLongestLine is cut there.
  const std::string& LastLine() const { return last_line_; }
  /// Sentences taken in, so far.
  std::size_t Sentences() const { return sentences_; }
  /// Pieces of noise taken in, so far: bytes between sentences and frames, blank lines too.
  std::size_t NoisePieces() const { return noise_pieces_; }
  /// True between a kDeviceLost and the kDeviceBack after it.
  bool DeviceAway() const { return away_since_.has_value(); }
  /// How long the device was away the last time it came back, by the pieces' arrival times.
  const std::optional<std::chrono::system_clock::duration>& LastAbsence() const {
    return last_absence_;
  }

 private:
  void TakeSentence(const ReceivedPiece& piece);
  void KeepLine(const std::string& bytes);
  void EndEpoch(std::optional<Fix> fix);

  CNMEA0183 nmea_;
  FixEpoch epoch_;
  std::optional<Fix> latest_fix_;
  SkyTrack sky_;
  std::optional<ReplyStatus> last_reply_;
  std::string last_line_;
  std::size_t sentences_ = 0;
  std::size_t noise_pieces_ = 0;
  std::optional<std::chrono::system_clock::time_point> away_since_;
  std::optional<std::chrono::system_clock::duration> last_absence_;
};

}  // namespace tarvo::nmea
