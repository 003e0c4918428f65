#pragma once

#include <optional>
#include <string>

namespace test_common {

// Sets the local time zone of the process for its life and puts back the one before. The zone
// is named as in the IANA database ("Europe/Helsinki"); where the C runtime knows no such names
// (Windows), it gets the zone's present rule as a POSIX TZ string instead.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone);
  ~ZoneScope();
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

 private:
  std::optional<std::string> saved_;
};

// Sets or, given nothing, removes TZ and has the C runtime read it again.
void SetZoneVariable(const std::optional<std::string>& value);

}  // namespace test_common
