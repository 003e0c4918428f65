#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tarvo/ntrip/client.h"
#include "tarvo/receiver/tarvo_port.h"

namespace tarvo::ntrip {

/// Carries an NTRIP mount point's corrections to where they are used: runs an NtripClient on a
/// thread of its own and hands each whole RTCM frame to a taker, the receiver's port
/// (IntoPort) or anything else. The application passes on the receiver's sentences with
/// NoteSentence; the latest usable GGA among them is the position the caster is sent when the
/// settings send one.
///
///   tarvo::ReceivingPort port;
///   if (!port.Open("/dev/ttyUSB0", 115200)) fail(port.OpenFailure());
///   tarvo::ntrip::CorrectionStream corrections(settings,
///                                              tarvo::ntrip::CorrectionStream::IntoPort(port));
///   corrections.Start();
///   while (auto piece = port.Take(std::chrono::seconds(1))) {
///     if (piece->kind == tarvo::ReceivedPiece::kSentence) {
///       corrections.NoteSentence(piece->Sentence());
///       decode(piece->Sentence());
///     }
///   }
///   corrections.Stop();
class CorrectionStream {
 public:
  /// Takes one whole frame (preamble to CRC); false when it could not, as when the port
  /// stopped taking bytes. Called on the client's thread.
  using FrameTaker = std::function<bool(const std::vector<std::uint8_t>& frame)>;
  /// Writes each frame whole to the receiver's port, between its command frames, never inside
  /// one. The port must outlive the stream's Stop.
  static FrameTaker IntoPort(CTarvoPort& port);

  /// A stream that will connect with `settings` once started. When the settings have a
  /// position function it serves until the receiver's first GGA is noted.
  CorrectionStream(ClientSettings settings, FrameTaker taker);
  /// Stops the client and waits for its thread.
  ~CorrectionStream();
  CorrectionStream(const CorrectionStream&) = delete;             ///< owns a thread
  CorrectionStream& operator=(const CorrectionStream&) = delete;  ///< owns a thread

  /// Starts the client on its thread; a second call does nothing.
  void Start();
  /// Asks the client to stop and waits for its thread: within a tenth of a second, or the
  /// settings' answer time while connecting.
  void Stop();
  /// Whether the client's thread has returned: stopped, or refused by the caster.
  bool Ended() const;
  /// Why the client ended: kRefused when the caster refused (Status().caster_answer says how);
  /// kStopped otherwise, and while it runs.
  NtripClient::Outcome Outcome() const;

  /// A sentence from the receiver, as the port gave it: a GGA with a usable position
  /// (IsPositionToSend) becomes the position the caster is sent; other sentences, a void GGA
  /// (fix quality 0) among them, are passed over and leave the last one in place.
  void NoteSentence(std::string_view sentence);
  /// The receiver's latest usable GGA noted; empty before the first.
  std::string LastPosition() const;

  /// What the client has done so far; safe from any thread.
  ClientStatus Status() const;
  /// Frames the taker could not take (a port that stopped taking bytes); safe from any thread.
  std::size_t FramesNotTaken() const;

 private:
  std::string PositionToSend() const;

  std::function<std::string()> fallback_position_;
  NtripClient client_;
  FrameTaker taker_;
  mutable std::mutex position_mutex_;
  std::string last_position_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::atomic<NtripClient::Outcome> outcome_{NtripClient::kStopped};
  std::atomic<std::size_t> not_taken_{0};
  std::thread runner_;
};

}  // namespace tarvo::ntrip
