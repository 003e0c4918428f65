#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/ntrip/connection.h"
#include "tarvo/ntrip/request.h"
#include "tarvo/ntrip/source_table.h"

namespace tarvo::ntrip {

struct ClientSettings {
  Endpoint endpoint;
  std::string mount;
  std::string user;
  std::string password;  ///< never logged or printed: texts that would hold it have it masked
  NtripRevision revision = NtripRevision::k2;
  /// Whether the receiver's GGA goes to the caster (set it from the mount point's STR row,
  /// wants_position, or when the user asks), and how often.
  bool send_position = false;
  std::chrono::milliseconds position_interval{std::chrono::seconds(10)};
  /// The receiver's latest GGA sentence; empty while it has none. Called on the client's thread.
  std::function<std::string()> position;
  /// Waiting after a failed or dropped connection starts here and doubles up to the longest.
  std::chrono::milliseconds first_backoff{std::chrono::seconds(1)};
  std::chrono::milliseconds longest_backoff{std::chrono::seconds(60)};
  /// Connecting and reading the caster's answer; a stream quiet for longer than the silence
  /// limit is taken as dropped.
  std::chrono::milliseconds answer_time{std::chrono::seconds(10)};
  std::chrono::milliseconds silence_limit{std::chrono::seconds(30)};
};

/// What the client has done so far.
struct ClientStatus {
  enum State { kConnecting, kStreaming, kWaiting, kRefused, kStopped };
  State state = kConnecting;
  std::map<int, std::size_t> frames_per_type;
  std::size_t frames = 0;
  std::size_t bytes = 0;  ///< of the stream, before framing
  std::size_t bad_frames = 0;
  std::size_t noise_bytes = 0;
  std::size_t connections = 0;  ///< answered with a stream
  std::size_t positions_sent = 0;
  std::optional<std::chrono::steady_clock::time_point> last_correction;
  std::string last_problem;   ///< why the last connection failed or ended
  std::string caster_answer;  ///< the caster's answer when it refused

  /// Seconds since the last correction frame; empty when none has come.
  std::optional<double> CorrectionAge(std::chrono::steady_clock::time_point now) const;
};

/// An NTRIP client for one mount point: connects, logs in, cuts the stream into RTCM frames,
/// hands each whole frame on, sends the receiver's position when asked to, and reconnects with
/// back-off when the connection fails or drops. Run it on a thread of its own; Status may be
/// called from any thread.
class NtripClient {
 public:
  /// The frame as it came (preamble to CRC) and its message number.
  using FrameSink = std::function<void(const std::vector<std::uint8_t>& frame, int message)>;
  enum Outcome { kStopped, kRefused };

  explicit NtripClient(ClientSettings settings);

  /// Runs until `stop` is set (kStopped) or the caster refuses the login or the mount point
  /// (kRefused; Status().caster_answer says how). Stop is seen within a tenth of a second
  /// except while connecting, which lasts at most answer_time.
  Outcome Run(const std::atomic<bool>& stop, const FrameSink& sink);
  ClientStatus Status() const;

 private:
  enum Session { kEnded, kRefusedHere, kStopSeen };
  Session Stream(const std::atomic<bool>& stop, const FrameSink& sink);
  void Update(const std::function<void(ClientStatus&)>& change);
  // The text with the password masked.
  std::string Masked(std::string text) const;

  ClientSettings settings_;
  mutable std::mutex mutex_;
  ClientStatus status_;
};

// The caster's source table, or why there is none.
struct SourceTableAnswer {
  std::optional<SourceTable> table;
  std::string problem;
};
SourceTableAnswer FetchSourceTable(const Endpoint& endpoint, NtripRevision revision,
                                   std::chrono::milliseconds time);

}  // namespace tarvo::ntrip
