/*
 * Compares FormatWithFullStop with PrintToString, which follows the process locale, by giving both
 * the same patterns and arguments. The table of result pairs is built by a lambda, so it can be
 * made again under each locale: the starting one, one with a decimal comma, and the restored one.
 * The texts made under the comma are then held against the printf texts of the restored locale. A
 * second test covers patterns that end the text early.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/decimal_comma_locale.h"
#include "tarvo/platform/internal/full_stop_format.h"

namespace {

// Each wrapper starts a va_list of its own, since a list that one formatter has walked through
// cannot be handed to another.
std::string FullStop(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  std::string text = platform::FormatWithFullStop(pattern, arguments);
  va_end(arguments);
  return text;
}

std::string Printed(const char* pattern, ...) {
  std::va_list arguments;
  va_start(arguments, pattern);
  std::string text = platform::PrintToString(pattern, arguments);
  va_end(arguments);
  return text;
}

// Each conversion formatted alone gives what printf gives for the whole pattern in "C", with
// every kind of argument taken in turn, and with the process in a decimal-comma locale only
// the decimal points differ from printf there.
TEST(FullStopFormat, MatchesPrintfInCWhateverTheProcessLocale) {
  const char* saved = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale call may overwrite the string that the pointer refers to.
  const std::string restore = saved ? saved : "C";
  const std::string comma = test_common::DecimalCommaLocale();

  struct Row {
    std::string full_stop, in_c;
  };
  const auto rows = [] {
    const long long big = 1234567890123LL;
    const std::size_t size = 42;
    const wchar_t* wide = L"wide";
    // A formatter that takes an argument with the wrong type or size also spoils those after it,
    // so the rows mix kinds. A star takes an int of its own: "%*.*f" with 10, 3, 2.5 gives "2.500"
    // padded to ten characters. The product 1e300 * 1e300 overflows to infinity.
    return std::vector<Row>{
        {FullStop("%.2f|%g|%e|%-8.3f|%+08.1f|%#.0f", 1.5, 2.25, 12345.678, 3.14159, -2.5, 7.0),
         Printed("%.2f|%g|%e|%-8.3f|%+08.1f|%#.0f", 1.5, 2.25, 12345.678, 3.14159, -2.5, 7.0)},
        {FullStop("%*.*f|%.*f|%*d", 10, 3, 2.5, 1, 0.25, 6, 42),
         Printed("%*.*f|%.*f|%*d", 10, 3, 2.5, 1, 0.25, 6, 42)},
        {FullStop("%d %i %u %x %X %o %c %%", -7, 8, 9u, 255u, 255u, 8u, 'q'),
         Printed("%d %i %u %x %X %o %c %%", -7, 8, 9u, 255u, 255u, 8u, 'q')},
        {FullStop("%ld %lld %zu %jd %td %hhd %hd", 123456L, big, size, std::intmax_t{-9},
                  std::ptrdiff_t{-3}, 65, 300),
         Printed("%ld %lld %zu %jd %td %hhd %hd", 123456L, big, size, std::intmax_t{-9},
                 std::ptrdiff_t{-3}, 65, 300)},
        {FullStop("%s|%-6s|%.2s|%ls|%Lf", "text", "ab", "xyz", wide, 1.25L),
         Printed("%s|%-6s|%.2s|%ls|%Lf", "text", "ab", "xyz", wide, 1.25L)},
        {FullStop("no conversions, a comma, and 1.5"), Printed("no conversions, a comma, and 1.5")},
        {FullStop("%f %f", 1e300 * 1e300, -(1e300 * 1e300)),
         Printed("%f %f", 1e300 * 1e300, -(1e300 * 1e300))},
    };
  };

  for (const Row& row : rows()) EXPECT_EQ(row.full_stop, row.in_c);
  // When setlocale returns null the locale is unchanged, so the skip has nothing to restore.
  if (comma.empty() || std::setlocale(LC_ALL, comma.c_str()) == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma could be had";
  }
  // Results are only collected while the comma locale is set. The checks wait until it is
  // restored, so a failing ASSERT cannot leave the comma to later tests.
  const std::vector<Row> under_comma = rows();
  const std::string comma_printed = Printed("%.2f", 1.5);
  std::setlocale(LC_ALL, restore.c_str());
  const std::vector<Row> in_c = rows();
  ASSERT_EQ(comma_printed, "1,50") << "the locale has no decimal comma";
  // Only in_c from the restored locale can serve as the reference: under the comma, printf itself
  // writes "1,50" for 1.5.
  for (std::size_t i = 0; i < in_c.size(); ++i) EXPECT_EQ(under_comma[i].full_stop, in_c[i].in_c);
}

// A conversion it does not know ends the text there, and takes no more arguments.
TEST(FullStopFormat, AnUnknownConversionEndsTheText) {
  // The type of an argument for %y is unknown, so nothing after it could be fetched correctly: the
  // 2 stays unread and " c=" is not written.
  EXPECT_EQ(FullStop("a=%d b=%y c=%d", 1, 2), "a=1 b=");
  EXPECT_EQ(FullStop("trailing %"), "trailing ");
  // Only a bare %% stands for a percent sign; with a width it counts as unknown.
  EXPECT_EQ(FullStop("%5%"), "");
  EXPECT_EQ(FullStop(""), "");
}

}  // namespace
