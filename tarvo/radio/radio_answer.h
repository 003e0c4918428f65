#pragma once

#include <string>

namespace tarvo {

/// What came back from the radio for a command sent to it (CFennoPort::AwaitAnswer).
struct RadioAnswer {
  enum Outcome {
    kAnswered,    ///< bytes came: they are in bytes
    kNoAnswer,    ///< nothing within the time
    kDeviceGone,  ///< the device went away (unplugged, the far end closed): nothing more will come
    kPortClosed,  ///< the port is not open
  };
  Outcome outcome = kNoAnswer;
  std::string bytes;
};

}  // namespace tarvo
