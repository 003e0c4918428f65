#include <algorithm>
#include <chrono>

#include "tarvo/radio/fenno_port.h"

namespace {

// A receiver sentence is at most 82 characters; a run this long after a "$" without a line end
// is not one, and is taken as the answer rather than held for ever.
constexpr std::size_t kLongestHeldSentence = 1024;

// Drops whole sentences ("$" to CR LF) from what was received; a sentence still arriving stays
// until its line end. Returns the bytes before the first sentence still arriving.
std::string AnswerIn(std::string& received) {
  std::size_t start;
  while ((start = received.find('$')) != std::string::npos) {
    const std::size_t end = received.find("\r\n", start);
    if (end == std::string::npos) break;
    received.erase(start, end + 2 - start);
  }
  if (received.size() > kLongestHeldSentence) return received;
  return received.substr(0, received.find('$'));
}

}  // namespace

tarvo::RadioAnswer CFennoPort::AwaitAnswer(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  std::string received;
  for (;;) {
    // Each check comes before a read that would answer 0 at once, so nothing spins.
    if (m_bDeviceLost) return {tarvo::RadioAnswer::kDeviceGone, {}};
    if (!m_device.IsOpen()) return {tarvo::RadioAnswer::kPortClosed, {}};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return {tarvo::RadioAnswer::kNoAnswer, {}};
    unsigned char buffer[256];
    const unsigned long count =
        dwReadFromPort(buffer, sizeof buffer, static_cast<unsigned long>(left));
    received.append(reinterpret_cast<const char*>(buffer), count);
    std::string answer = AnswerIn(received);
    if (!answer.empty()) return {tarvo::RadioAnswer::kAnswered, std::move(answer)};
  }
}

tarvo::RadioStepResult CFennoPort::AwaitAcknowledgement(int timeoutMs) {
  return tarvo::JudgeRadioAnswer(AwaitAnswer(timeoutMs), m_acknowledgement);
}

void CFennoPort::SetAcknowledgement(tarvo::RadioAcknowledgement acknowledgement) {
  m_acknowledgement = std::move(acknowledgement);
}

const tarvo::RadioAcknowledgement& CFennoPort::Acknowledgement() const {
  return m_acknowledgement;
}

namespace tarvo {

const char* RadioVerdictText(RadioVerdict verdict) {
  switch (verdict) {
    case RadioVerdict::kAccepted:
      return "accepted";
    case RadioVerdict::kRefused:
      return "refused";
    case RadioVerdict::kUnrecognised:
      return "unrecognised answer";
    case RadioVerdict::kNoAnswer:
      return "no answer";
    case RadioVerdict::kDeviceGone:
      return "device gone";
    case RadioVerdict::kPortClosed:
      return "port closed";
  }
  return "unknown";
}

RadioStepResult JudgeRadioAnswer(const RadioAnswer& answer,
                                 const RadioAcknowledgement& acknowledgement) {
  switch (answer.outcome) {
    case RadioAnswer::kNoAnswer:
      return {RadioVerdict::kNoAnswer, {}};
    case RadioAnswer::kDeviceGone:
      return {RadioVerdict::kDeviceGone, {}};
    case RadioAnswer::kPortClosed:
      return {RadioVerdict::kPortClosed, {}};
    case RadioAnswer::kAnswered:
      break;
  }
  RadioVerdict verdict = RadioVerdict::kUnrecognised;
  if (answer.bytes == acknowledgement.accepted) {
    verdict = RadioVerdict::kAccepted;
  } else if (answer.bytes == acknowledgement.refused) {
    verdict = RadioVerdict::kRefused;
  }
  return {verdict, answer.bytes};
}

}  // namespace tarvo
