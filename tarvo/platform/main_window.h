#pragma once

#include <chrono>
#include <functional>
#include <map>

namespace platform {

/// An application object that receives a thread's timers. Install it as the main window of the
/// thread that sets the timers; the thread's message pump then calls OnTimer with each timer's
/// id as it falls due. A window and its timers belong to one thread and take no lock.
class MainWindow {
 public:
  MainWindow() = default;
  virtual ~MainWindow();  ///< leaves its thread if installed there
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  /// Called on the window's thread when timer `id` falls due; does nothing unless overridden.
  virtual void OnTimer(unsigned id) { static_cast<void>(id); }

  /// Starts timer id, repeating every interval_ms until killed; an id already set restarts.
  void SetTimer(unsigned id, unsigned interval_ms);
  bool KillTimer(unsigned id);  ///< false when the id was not set
  /// The timers that are set: id to interval in milliseconds.
  std::map<unsigned, unsigned> Timers() const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Timer {
    unsigned interval_ms;
    Clock::time_point due;
  };
  std::map<unsigned, Timer> timers_;

  bool HasDueTimer(Clock::time_point now) const;
  bool FireDueTimer(Clock::time_point now);
  friend bool MessageWaiting();
  friend bool PumpMessage();
};

/// The calling thread's main window (null removes it); each thread has its own.
void InstallMainWindow(MainWindow* window);
MainWindow* ThreadMainWindow();

/// Sets a timer on the calling thread's main window; false when the thread has none.
bool SetThreadTimer(unsigned id, unsigned interval_ms);

/// The calling thread's message queue: posted messages and due timers of its main window.
void PostToThread(std::function<void()> message);
bool MessageWaiting();
/// Delivers one waiting message (posted ones first, then one due timer); false when none waited.
bool PumpMessage();

}  // namespace platform
