#include "nmea/support/one_local_day.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <ctime>

#include "tarvo/platform/time_value.h"

namespace tarvo_test {
namespace {

// The local date as one number, for telling whether it changed.
long LocalDate() {
  const std::tm parts = platform::TimeValue::Now().Local();
  return (parts.tm_year * 13L + parts.tm_mon) * 32L + parts.tm_mday;
}

}  // namespace

void OnOneLocalDay(const std::function<void()>& check) {
  // A date changes once a day: a second run cannot meet midnight again, a third is spare.
  constexpr int kRuns = 3;
  for (int run = 1;; ++run) {
    const long began = LocalDate();
    ::testing::TestPartResultArray results;
    {
      const ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      check();
    }
    if (LocalDate() != began && run < kRuns) continue;
    for (int i = 0; i < results.size(); ++i) {
      const ::testing::TestPartResult& result = results.GetTestPartResult(i);
      if (!result.failed()) continue;
      ADD_FAILURE_AT(result.file_name() != nullptr ? result.file_name() : "(unknown file)",
                     result.line_number())
          << result.message();
    }
    return;
  }
}

}  // namespace tarvo_test
