#include <stdlib.h>

#include <ctime>

#include "common/zone_scope.h"

namespace test_common {

std::optional<std::string> ZoneForRuntime(const char* zone) {
  return zone;  // the C library reads the IANA database
}

void SetZoneVariable(const std::optional<std::string>& value) {
  if (value)
    setenv("TZ", value->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace test_common
