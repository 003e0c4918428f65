#pragma once

#include <string>

namespace tarvo {

/// What came back from the radio for a command sent to it (CFennoPort::AwaitAnswer).
struct RadioAnswer {
  /// How the wait for an answer ended.
  enum Outcome {
    kAnswered,    ///< bytes came: they are in bytes
    kNoAnswer,    ///< nothing within the time
    kDeviceGone,  ///< the device went away (unplugged, the far end closed): nothing more will come
    kPortClosed,  ///< the port is not open
  };
  Outcome outcome = kNoAnswer;  ///< how the wait ended
  std::string bytes;            ///< the bytes that came, for kAnswered
};

/// The answers by which the radio takes or refuses a step: a text command, a step of a
/// programming sequence or a firmware block (CFennoPort::SetAcknowledgement). The radio's
/// documentation does not give them; ACK (0x06) and NAK (0x15) are the usual pair, and an
/// application whose radio answers otherwise sets its own.
struct RadioAcknowledgement {
  std::string accepted = "\x06";  ///< the whole answer by which the radio takes a step
  std::string refused = "\x15";   ///< the whole answer by which it refuses one
};

/// The judgement of an answer (CFennoPort::AwaitAcknowledgement); only kAccepted is a success.
enum class RadioVerdict {
  kAccepted,      ///< the radio took the step
  kRefused,       ///< the radio refused it
  kUnrecognised,  ///< bytes came that are neither answer: noise, an echo, another device
  kNoAnswer,      ///< nothing within the time
  kDeviceGone,    ///< the device went away
  kPortClosed,    ///< the port is not open
};

/// A few words for the verdict: "accepted", "refused", "unrecognised answer", "no answer", ...
const char* RadioVerdictText(RadioVerdict verdict);

/// The verdict on one step, with the bytes that came (empty when none did).
struct RadioStepResult {
  RadioVerdict verdict = RadioVerdict::kNoAnswer;  ///< what the answer meant
  std::string bytes;                               ///< the answer as it came
};

/// Judges an answer by the acknowledgement: exactly the accepted bytes take the step, exactly
/// the refused bytes refuse it, and any other bytes are unrecognised.
RadioStepResult JudgeRadioAnswer(const RadioAnswer& answer,
                                 const RadioAcknowledgement& acknowledgement);

}  // namespace tarvo
