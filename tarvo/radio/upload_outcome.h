#pragma once

namespace tarvo {

/// How a port's firmware upload stands (CFennoPort::UpdateOutcome). Every outcome after
/// kRunning ends the upload and sets m_bUpdateDone; only kComplete is a success.
enum class UploadOutcome {
  kNotStarted,  ///< no upload since the port was made
  kRunning,     ///< blocks are going out
  kComplete,    ///< every block of the image went out
  kNoImage,     ///< the type has no image, or the image file is missing or empty
  kReadFailed,  ///< the image file could not be read, or shrank: stopped before stale bytes
  kNotWritten,  ///< the port did not take a block: closed, or the device went away
  kStopped,     ///< m_bUpdateDone was set from outside before the end
};

/// A few words for the outcome: "complete", "no image for the type", ...
const char* UploadOutcomeText(UploadOutcome outcome);

}  // namespace tarvo
