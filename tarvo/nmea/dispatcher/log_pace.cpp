#include "tarvo/nmea/dispatcher/log_pace.h"

#include <algorithm>

#include "tarvo/nmea/core/utc_fields.h"

namespace tarvo::nmea {
namespace {

using std::chrono::microseconds;

constexpr std::chrono::hours kDay{24};

// Which field holds the time in the sentences that carry one.
struct TimedSentence {
  std::string_view mnemonic;
  int time_field;
};
constexpr TimedSentence kTimedSentences[] = {{"GGA", 1}, {"RMC", 1}, {"GLL", 5}, {"ZDA", 1}};

// Field `number` of a sentence: 0 is the address; the checksum and line end are not part of
// the last field.
std::string_view Field(std::string_view sentence, int number) {
  sentence = sentence.substr(0, sentence.find_first_of("*\r\n"));
  for (int skipped = 0; skipped < number; ++skipped) {
    const std::size_t comma = sentence.find(',');
    if (comma == std::string_view::npos) return {};
    sentence.remove_prefix(comma + 1);
  }
  return sentence.substr(0, sentence.find(','));
}

// A wait of `seconds` as microseconds, at most LogPace::kLongestWait: a tiny speed or rate
// must not overflow the count.
microseconds Wait(double seconds) {
  const double longest = std::chrono::duration<double>(LogPace::kLongestWait).count();
  return microseconds(static_cast<microseconds::rep>(std::min(seconds, longest) * 1e6));
}

}  // namespace

LogPace::LogPace(double speed, double lines_per_second)
    : speed_(speed > 0 ? speed : 1),
      line_interval_(Wait(1 / (lines_per_second > 0 ? lines_per_second : kDefaultLinesPerSecond))) {
}

std::optional<microseconds> LogPace::TimeOfLine(std::string_view line) {
  if (line.empty() || line.front() != '$') return std::nullopt;
  const std::string_view address = Field(line, 0);
  // A talker of two letters and a mnemonic of three; proprietary sentences ("$P...") carry
  // none of these.
  if (address.size() != 6 || address[1] == 'P') return std::nullopt;
  for (const TimedSentence& timed : kTimedSentences) {
    if (address.substr(3) == timed.mnemonic) return TimeOfDayOfField(Field(line, timed.time_field));
  }
  return std::nullopt;
}

microseconds LogPace::Before(std::string_view line) {
  const bool first_line = first_line_;
  first_line_ = false;
  const std::optional<microseconds> time = TimeOfLine(line);
  if (!last_time_) {
    last_time_ = time;
    return first_line ? microseconds(0) : line_interval_;
  }
  if (!time) return microseconds(0);  // a line of the epoch under way
  microseconds gap = *time - *last_time_;
  if (gap <= -kHalfDay) gap += kDay;  // the clock passed midnight
  if (gap >= kHalfDay) gap -= kDay;   // a time just before midnight after one just past it
  last_time_ = time;
  if (gap <= microseconds(0)) return microseconds(0);
  return Wait(std::chrono::duration<double>(gap).count() / speed_);
}

}  // namespace tarvo::nmea
