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

/// How an NtripClient reaches its caster, what it asks for, and how long it waits.
struct ClientSettings {
  Endpoint endpoint;     ///< the caster
  std::string mount;     ///< the mount point whose stream is asked for, as named in the STR row
  std::string user;      ///< the caster's user name; empty: no login
  std::string password;  ///< never logged or printed: texts that would hold it have it masked
  NtripRevision revision = NtripRevision::k2;  ///< the NTRIP revision spoken to the caster
  /// Whether the receiver's GGA goes to the caster (set it from the mount point's STR row,
  /// wants_position, or when the user asks), and how often.
  bool send_position = false;
  std::chrono::milliseconds position_interval{std::chrono::seconds(10)};  ///< between two GGAs
  /// The receiver's latest GGA sentence; empty while it has none. Called on the client's thread.
  std::function<std::string()> position;
  /// Waiting after a failed or dropped connection starts here and doubles up to the longest.
  std::chrono::milliseconds first_backoff{std::chrono::seconds(1)};
  std::chrono::milliseconds longest_backoff{std::chrono::seconds(60)};  ///< the longest wait
  /// The longest time for connecting and reading the caster's answer, and for sending each
  /// position.
  std::chrono::milliseconds answer_time{std::chrono::seconds(10)};
  /// A stream quiet for longer than this is taken as dropped.
  std::chrono::milliseconds silence_limit{std::chrono::seconds(30)};
};

/// What the client has done so far.
struct ClientStatus {
  /// kConnecting: connecting, logging in and reading the answer; kStreaming: taking the
  /// stream; kWaiting: backing off before connecting again; kRefused: the caster refused the
  /// login or the mount point (or is no NTRIP caster) and the client gave up; kStopped: stopped
  /// when asked to.
  enum State { kConnecting, kStreaming, kWaiting, kRefused, kStopped };
  State state = kConnecting;                   ///< what the client is doing now
  std::map<int, std::size_t> frames_per_type;  ///< whole frames taken, by message number
  std::size_t frames = 0;                      ///< whole frames taken, of all message numbers
  std::size_t bytes = 0;                       ///< of the stream, before framing
  std::size_t bad_frames = 0;                  ///< frames whose CRC failed, dropped
  std::size_t noise_bytes = 0;                 ///< stream bytes that belonged to no frame
  std::size_t connections = 0;                 ///< answered with a stream
  std::size_t positions_sent = 0;  ///< GGA sentences sent to the caster, over all connections
  /// When the last whole frame came; empty when none has.
  std::optional<std::chrono::steady_clock::time_point> last_correction;
  std::string last_problem;   ///< why the last connection failed or ended
  std::string caster_answer;  ///< the caster's answer when it refused

  /// Seconds since the last correction frame; empty when none has come.
  std::optional<double> CorrectionAge(std::chrono::steady_clock::time_point now) const;
  /// Why no whole frame has come, from what came instead: only frames whose CRC failed, bytes
  /// that held no frame, else the last problem (an HTTP status, an answer no caster gives, no
  /// answer, a TLS failure...); empty once a frame has come.
  std::string WhyNoFrames() const;
};

/// An NTRIP client for one mount point: connects, logs in, cuts the stream into RTCM frames,
/// hands each whole frame on, sends the receiver's position when asked to, and reconnects with
/// back-off when the connection fails or drops. Run it on a thread of its own; Status may be
/// called from any thread.
class NtripClient {
 public:
  /// The frame as it came (preamble to CRC) and its message number.
  using FrameSink = std::function<void(const std::vector<std::uint8_t>& frame, int message)>;
  /// Why Run returned: kStopped, `stop` was set; kRefused, the caster refused the login or the
  /// mount point, or is no NTRIP caster.
  enum Outcome { kStopped, kRefused };

  /// A client that will connect with these settings; nothing happens before Run.
  explicit NtripClient(ClientSettings settings);

  /// Runs until `stop` is set (kStopped) or the caster refuses the login or the mount point
  /// (kRefused; Status().caster_answer says how). Stop is seen within a tenth of a second,
  /// while connecting and waiting for the answer too (but for the system's look-up of the
  /// caster's name), and a stop then leaves why in Status().last_problem.
  Outcome Run(const std::atomic<bool>& stop, const FrameSink& sink);
  /// A copy of what the client has done so far; safe to call from any thread.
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

/// The most bytes of a source table FetchSourceTable takes unless told otherwise: 16 MiB, some
/// hundred times the tables of the largest public casters.
inline constexpr std::size_t kLargestSourceTable = std::size_t{16} << 20;

/// The caster's source table, or why there is none.
struct SourceTableAnswer {
  std::optional<SourceTable> table;  ///< the table as parsed; empty when none came
  std::string problem;               ///< why there is no table; empty when there is one
  /// The table went on past the most bytes taken and was cut at the last whole line before
  /// them: `table` holds the rows up to there, and `complete` is false through no fault of the
  /// caster.
  bool cut = false;
};
/// Asks the caster for its source table (no login) and reads it, all within `time` and at most
/// `largest` bytes of it (see `cut`). A table the caster ends early is given with `complete`
/// false.
SourceTableAnswer FetchSourceTable(const Endpoint& endpoint, NtripRevision revision,
                                   std::chrono::milliseconds time,
                                   std::size_t largest = kLargestSourceTable);

}  // namespace tarvo::ntrip
