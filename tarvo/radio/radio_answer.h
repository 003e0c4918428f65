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

}  // namespace tarvo
