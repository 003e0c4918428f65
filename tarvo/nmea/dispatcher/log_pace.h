#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace tarvo::nmea {

/// When to send each line of a recorded log so that it plays at the pace it was recorded, as
/// gpsfake does: the sentences' own times (GGA, RMC, GLL, ZDA) set the gap between epochs,
/// divided by the speed; the lines of one epoch follow each other at once. Lines before the
/// first time (all of a log without times) go at a fixed number of lines per second. It only
/// computes: the caller keeps the clock.
///
///   LogPace pace(speed);
///   auto next = Clock::now();
///   while (auto line = reader.Next()) { next += pace.Before(*line); sleep_until(next);
///   send(*line); }
class LogPace {
 public:
  /// Lines a second where the log gives no times.
  static constexpr double kDefaultLinesPerSecond = 10;
  /// A gap this long or longer between two times is a time going back, not forward.
  static constexpr std::chrono::hours kHalfDay{12};
  /// The longest wait Before gives, however slow the speed or the rate.
  static constexpr std::chrono::hours kLongestWait{24};

  /// `speed` and `lines_per_second` above zero; others are taken as 1 and the default.
  explicit LogPace(double speed = 1, double lines_per_second = kDefaultLinesPerSecond);

  /// How long after the line before this one is to be sent; zero for the first line. A time
  /// past midnight follows one before it (23:59:59 to 00:00:00 is a second); a time that goes
  /// back (a log played again from its start, lines out of order) waits nothing.
  std::chrono::microseconds Before(std::string_view line);

  /// The time of day a GGA, RMC, GLL or ZDA sentence gives (any talker), from midnight; empty
  /// for other lines and for a time field that is empty or malformed.
  static std::optional<std::chrono::microseconds> TimeOfLine(std::string_view line);

 private:
  double speed_;
  std::chrono::microseconds line_interval_;
  bool first_line_ = true;
  std::optional<std::chrono::microseconds> last_time_;
};

}  // namespace tarvo::nmea
