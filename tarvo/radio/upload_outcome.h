#pragma once

#include <functional>

#include "tarvo/radio/radio_answer.h"

namespace tarvo {

/// How a port's firmware upload stands (CFennoPort::UpdateOutcome). Every outcome after
/// kRunning ends the upload and sets m_bUpdateDone; only kComplete is a success.
enum class UploadOutcome {
  kNotStarted,   ///< no upload since the port was made
  kRunning,      ///< blocks are going out
  kComplete,     ///< every block of the image went out (and, for UploadFirmware, was accepted)
  kNoImage,      ///< the type has no image, or the image file is missing or empty
  kReadFailed,   ///< the image file could not be read, or shrank: stopped before stale bytes
  kNotWritten,   ///< the port did not take a block: closed, or the device went away
  kStopped,      ///< m_bUpdateDone was set from outside before the end
  kNotAccepted,  ///< the radio refused a block, or did not acknowledge it, on every attempt
};

/// A few words for the outcome: "complete", "no image for the type", ...
const char* UploadOutcomeText(UploadOutcome outcome);

/// How CFennoPort::UploadFirmware waits for the radio.
struct UploadSettings {
  int answer_timeout_ms = 1000;  ///< how long to wait for the answer to each block
  int attempts_per_block = 3;    ///< sends of one block before the upload fails (at least 1)
  /// Called after each accepted block with the image bytes accepted so far; may be empty.
  std::function<void(unsigned long accepted_bytes)> progress;
};

/// How CFennoPort::UploadFirmware ended.
struct UploadReport {
  UploadOutcome outcome =
      UploadOutcome::kNotStarted;    ///< kComplete only when every block was accepted
  unsigned long accepted_bytes = 0;  ///< image bytes the radio accepted, padding not counted
  /// For an upload that failed: the block it failed at, 0 for the first (at offset 0).
  unsigned long failed_block = 0;
  /// For kNotAccepted: the radio's last answer to the failed block.
  RadioStepResult last_answer;
};

}  // namespace tarvo
