#include <stdlib.h>

#include <cstring>
#include <ctime>

#include "common/zone_scope.h"

namespace test_common {

// The zones the tests use, as TZ strings of their present rules. The Windows C runtime takes an
// unknown name for UTC, and reads only a name, an offset and a summer name from TZ: summer
// time then runs on the United States' dates, whatever rule follows. Zones that change on
// other dates (Helsinki, Santiago, Lord Howe) cannot be set, and are left out.
std::optional<std::string> ZoneForRuntime(const char* zone) {
  static const struct {
    const char* name;
    const char* rule;
  } kZones[] = {
      {"UTC", "UTC0"},
      {"America/New_York", "EST5EDT"},
      {"Asia/Kolkata", "IST-5:30"},
  };
  for (const auto& known : kZones)
    if (std::strcmp(known.name, zone) == 0) return known.rule;
  return std::nullopt;
}

void SetZoneVariable(const std::optional<std::string>& value) {
  _putenv_s("TZ", value ? value->c_str() : "");  // an empty value removes the variable
  _tzset();
}

}  // namespace test_common
