/*
 * Runs an NTRIP client on its own thread, hands each frame to the taker and supplies the position
 * to send. NoteSentence stores that position under a mutex which PositionToSend also takes through
 * LastPosition, while the stop flag, the outcome and the count of refused frames are atomics
 * shared between the threads.
 */
#include "tarvo/ntrip/correction_stream.h"

#include <utility>

#include "tarvo/ntrip/position_sentence.h"

namespace tarvo::ntrip {
namespace {

// The client asks the stream for the position; the stream outlives the client's thread.
ClientSettings WithPositionFrom(ClientSettings settings,
                                std::function<std::string()> position_to_send) {
  settings.position = std::move(position_to_send);
  return settings;
}

}  // namespace

CorrectionStream::FrameTaker CorrectionStream::IntoPort(CTarvoPort& port) {
  return [&port](const std::vector<std::uint8_t>& frame) {
    return port.WriteWholeFrame(frame.data(), static_cast<int>(frame.size())) == 1;
  };
}

// fallback_position_ is declared before client_, so it is copied while the settings are still
// whole; the client's own position function is then replaced by PositionToSend.
CorrectionStream::CorrectionStream(ClientSettings settings, FrameTaker taker)
    : fallback_position_(settings.position),
      client_(WithPositionFrom(std::move(settings), [this] { return PositionToSend(); })),
      taker_(std::move(taker)) {}

CorrectionStream::~CorrectionStream() {
  Stop();
}

void CorrectionStream::Start() {
  // A stream runs once: after Stop has joined the thread, ended_ still keeps Start from launching
  // another.
  if (runner_.joinable() || ended_) return;
  runner_ = std::thread([this] {
    outcome_ = client_.Run(stop_, [this](const std::vector<std::uint8_t>& frame, int) {
      if (!taker_(frame)) ++not_taken_;
    });
    // Set after outcome_, so a caller that sees Ended true reads the final outcome.
    ended_ = true;
  });
}

void CorrectionStream::Stop() {
  stop_ = true;
  if (runner_.joinable()) runner_.join();
}

bool CorrectionStream::Ended() const {
  return ended_;
}

NtripClient::Outcome CorrectionStream::Outcome() const {
  return outcome_;
}

void CorrectionStream::NoteSentence(std::string_view sentence) {
  if (!IsPositionToSend(sentence)) return;
  std::lock_guard lock(position_mutex_);
  last_position_ = sentence;
}

std::string CorrectionStream::LastPosition() const {
  std::lock_guard lock(position_mutex_);
  return last_position_;
}

std::string CorrectionStream::PositionToSend() const {
  std::string position = LastPosition();
  if (position.empty() && fallback_position_) position = fallback_position_();
  return position;
}

ClientStatus CorrectionStream::Status() const {
  return client_.Status();
}

std::size_t CorrectionStream::FramesNotTaken() const {
  return not_taken_;
}

}  // namespace tarvo::ntrip
