#include <stdlib.h>

#include <cstring>
#include <ctime>

#include "common/zone_scope.h"

namespace test_common {

// The zones the tests use, as POSIX TZ strings of their present rules: the Windows C runtime
// takes an unknown name for UTC.
std::string ZoneForRuntime(const char* zone) {
  static const struct {
    const char* name;
    const char* rule;
  } kZones[] = {
      {"UTC", "UTC0"},
      {"Europe/Helsinki", "EET-2EEST,M3.5.0/3,M10.5.0/4"},
      {"America/New_York", "EST5EDT,M3.2.0,M11.1.0"},
      {"Asia/Kolkata", "IST-5:30"},
      {"America/Santiago", "CLT4CLST,M9.1.6/24,M4.1.6/24"},
      {"Australia/Lord_Howe", "LHST-10:30LHDT-11,M10.1.0,M4.1.0"},
  };
  for (const auto& known : kZones)
    if (std::strcmp(known.name, zone) == 0) return known.rule;
  return zone;
}

void SetZoneVariable(const std::optional<std::string>& value) {
  _putenv_s("TZ", value ? value->c_str() : "");  // an empty value removes the variable
  _tzset();
}

}  // namespace test_common
