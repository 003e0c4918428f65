#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "tarvo/platform/format.h"
#include "tarvo/tarvo.h"

#include "common/decimal_comma_locale.h"
#include "nmea/support/sentence_rows.h"

using namespace tarvo_test;

namespace {

// Sets the process's locale for the life of the object, as an application may.
class ProcessLocale {
 public:
  explicit ProcessLocale(const std::string& name) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    saved_ = previous ? previous : "C";
    switched_ = !name.empty() && std::setlocale(LC_ALL, name.c_str()) != nullptr;
  }
  ~ProcessLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  bool Switched() const { return switched_; }

 private:
  std::string saved_;
  bool switched_ = false;
};

}  // namespace

// Plain English is read by people and programs alike, and is the same under any locale: a
// full stop as decimal point and AM/PM in English.
TEST(Locale, PlainEnglishIsTheSameUnderADecimalCommaLocale) {
  const char* const lines[] = {
      "$GPGGA,202530.00,5109.0262,N,11401.8407,W,4,40,0.5,1097.36,M,-17.00,M,18,TSTR*60",
      "$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*0C",
      "$YXMTW,21.5,C*14",
  };
  std::vector<std::string> in_c;
  for (const char* line : lines) in_c.push_back(Described(line));

  const ProcessLocale comma(test_common::DecimalCommaLocale());
  if (!comma.Switched()) GTEST_SKIP() << "no locale with a decimal comma could be had";
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  for (std::size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(Described(lines[i]), in_c[i]);
  EXPECT_NE(in_c[0].find("PM UTC"), std::string::npos) << in_c[0];
  EXPECT_NE(in_c[1].find("making 0.020000 knots"), std::string::npos) << in_c[1];
  EXPECT_EQ(platform::Format("%.2f|%g", 1.5, 2.25), "1.50|2.25");
}
