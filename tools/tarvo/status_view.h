#pragma once

#include <string>

#include "tarvo/nmea/dispatcher/receiver_status.h"

namespace tarvo::tool {

// What the view shows besides the receiver's status: where it comes from and what became of
// the device.
struct StatusNotes {
  std::string source;      // the device or the log
  std::string connection;  // "open", "away: waiting for it (since 3.1 s)", "back after 2.4 s"
};

// The full-screen status view on the curses screen: the fix, the sky per system with a signal
// bar per satellite, the last reply and the last line. Starts and ends curses itself; the
// terminal is restored when the view goes, however the program ends.
class StatusView {
 public:
  static constexpr int kColumns = 80;  // the least the view needs
  static constexpr int kRows = 24;

  StatusView();
  ~StatusView();
  StatusView(const StatusView&) = delete;
  StatusView& operator=(const StatusView&) = delete;

  // Draws the status in place of what was there; a terminal smaller than the view gets one
  // centred line that says so instead.
  void Draw(const tarvo::nmea::ReceiverStatus& status, const StatusNotes& notes);
  // The key pressed, waiting up to `milliseconds` for one; -1 for none. A resize comes as
  // the curses key KEY_RESIZE. Keys are read only while standard input is a terminal: when it
  // is not, or once it ends (closed, hung up), this only waits and watches the screen's size.
  int Key(int milliseconds);
  // Whether keys can still come from standard input.
  bool ReadsKeys() const { return reads_keys_; }
  // Whether the key resizes the screen, so that the view must be drawn again.
  static bool IsResize(int key);

 private:
  // Without keys: waits, then KEY_RESIZE when the terminal's size changed, or -1.
  int WaitWithoutKeys(int milliseconds);

  bool reads_keys_;
};

}  // namespace tarvo::tool
