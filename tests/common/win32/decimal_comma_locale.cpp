#include <locale.h>

#include "common/decimal_comma_locale.h"

namespace test_common {

// Windows has its locales built in; the runtime knows them by RFC 4646 name or by the older
// language_country name.
std::string DecimalCommaLocale() {
  static const std::string name = [] {
    for (const char* candidate : {"de-DE", "fi-FI", "German_Germany.1252"}) {
      const _locale_t locale = _create_locale(LC_ALL, candidate);
      if (locale == nullptr) continue;
      _free_locale(locale);
      return std::string(candidate);
    }
    return std::string();
  }();
  return name;
}

}  // namespace test_common
