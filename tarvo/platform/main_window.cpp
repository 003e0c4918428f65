/*
 * Gives each thread its own message queue and its own pointer to a main window whose timers it
 * serves. Timers have no thread behind them: they fire only when their thread calls PumpMessage,
 * which delivers at most one item per call. Posted messages go first, so a steady flow of them
 * holds timers back.
 */
#include "tarvo/platform/main_window.h"

#include "tarvo/platform/internal/per_thread.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace platform {

namespace {

thread_local MainWindow* main_window = nullptr;
using PostedMessages = std::deque<std::function<void()>>;

// As on Windows, shorter intervals are raised to this, so a pump loop never spins.
constexpr unsigned kShortestInterval = 10;

}  // namespace

MainWindow::~MainWindow() {
  if (main_window == this) main_window = nullptr;
}

void MainWindow::SetTimer(unsigned id, unsigned interval_ms) {
  const unsigned wait = std::max(interval_ms, kShortestInterval);
  // The interval is kept as given and only the wait is raised: an interval of 3 fires after 10 ms,
  // yet Timers reports 3.
  timers_[id] = Timer{interval_ms, Clock::now() + std::chrono::milliseconds(wait)};
}

bool MainWindow::KillTimer(unsigned id) {
  return timers_.erase(id) > 0;
}

std::map<unsigned, unsigned> MainWindow::Timers() const {
  std::map<unsigned, unsigned> intervals;
  for (const auto& [id, timer] : timers_) intervals[id] = timer.interval_ms;
  return intervals;
}

bool MainWindow::HasDueTimer(Clock::time_point now) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [now](const auto& entry) { return entry.second.due <= now; });
}

bool MainWindow::FireDueTimer(Clock::time_point now) {
  auto earliest = timers_.end();
  for (auto entry = timers_.begin(); entry != timers_.end(); ++entry) {
    // The strict comparison gives equal due times to the lowest id, as the map is ordered by id.
    if (entry->second.due <= now &&
        (earliest == timers_.end() || entry->second.due < earliest->second.due)) {
      earliest = entry;
    }
  }
  if (earliest == timers_.end()) return false;
  // Copied because OnTimer may erase the entry. The next due time counts from now, so missed ticks
  // are not made up: a 100 ms timer served 250 ms late fires once, then 100 ms later.
  const unsigned id = earliest->first;
  // Rescheduled before the call, so OnTimer may kill or restart its own timer.
  earliest->second.due =
      now + std::chrono::milliseconds(std::max(earliest->second.interval_ms, kShortestInterval));
  OnTimer(id);
  return true;
}

void InstallMainWindow(MainWindow* window) {
  main_window = window;
}

MainWindow* ThreadMainWindow() {
  return main_window;
}

bool SetThreadTimer(unsigned id, unsigned interval_ms) {
  if (!main_window) return false;
  main_window->SetTimer(id, interval_ms);
  return true;
}

void PostToThread(std::function<void()> message) {
  PerThread<PostedMessages>().push_back(std::move(message));
}

bool MessageWaiting() {
  return !PerThread<PostedMessages>().empty() ||
         (main_window && main_window->HasDueTimer(MainWindow::Clock::now()));
}

bool PumpMessage() {
  PostedMessages& posted = PerThread<PostedMessages>();
  if (!posted.empty()) {
    // Taken off the queue before it runs, so the message may itself post or pump.
    std::function<void()> message = std::move(posted.front());
    posted.pop_front();
    if (message) message();
    return true;
  }
  return main_window && main_window->FireDueTimer(MainWindow::Clock::now());
}

}  // namespace platform
