#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarvo::tool {

struct RadioSettings {
  std::string device;
  unsigned long baud = 115200;
  bool via_receiver = false;       // wrap frames in the receiver's pass-through command
  std::vector<std::string> texts;  // "$$" text commands, e.g. "SI" or "RH,B1,B2,B3"
  bool query = false;              // the radio's query frame
  std::string program;             // write, write-f, end or gps: a programming sequence
  int firmware_type = -1;          // upload the firmware of this type (14: RadioFirm.bin)
  int reply_timeout_ms = 1000;     // how long to wait for the radio to take each step
  int attempts_per_block = 3;      // sends of a firmware block before the upload fails
  bool progress = true;            // draw a progress bar on the error stream
};

// Opens the radio's port and does what the settings ask, one step per acknowledgement.
// Returns the exit status.
int RunRadio(const RadioSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace tarvo::tool
