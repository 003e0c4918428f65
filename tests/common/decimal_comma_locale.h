#pragma once

#include <string>

namespace test_common {

// The name of a locale whose decimal point is a comma, for setlocale. When none is installed
// and localedef and the locale sources are at hand (the `locales` package), one is made once
// in a temporary folder named by LOCPATH, which the C library reads at each setlocale. Empty
// when neither works.
std::string DecimalCommaLocale();

}  // namespace test_common
