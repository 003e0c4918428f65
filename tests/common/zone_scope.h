#pragma once

#include <optional>
#include <string>

namespace test_common {

// Sets the local time zone of the process for its life and puts back the one before. The zone
// is named as in the IANA database ("Europe/Helsinki"); where the C runtime knows no such names
// (Windows), it gets the zone's present rule as a TZ string instead, and a zone whose rule the
// runtime cannot hold is not set at all: Held() says so, and a test skips that zone.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone);
  ~ZoneScope();
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

  bool Held() const { return held_; }

 private:
  std::optional<std::string> saved_;
  bool held_ = false;
};

// Sets or, given nothing, removes TZ and has the C runtime read it again.
void SetZoneVariable(const std::optional<std::string>& value);

}  // namespace test_common
