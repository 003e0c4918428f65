#include "common/zone_scope.h"

#include <cstdlib>

namespace test_common {

// The zone as the C runtime is to be told it, or nothing when the runtime cannot hold its
// rule; defined for each platform.
std::optional<std::string> ZoneForRuntime(const char* zone);

ZoneScope::ZoneScope(const char* zone) {
  const std::optional<std::string> rule = ZoneForRuntime(zone);
  if (!rule) return;
  if (const char* old = std::getenv("TZ")) saved_ = old;
  SetZoneVariable(rule);
  held_ = true;
}

ZoneScope::~ZoneScope() {
  if (held_) SetZoneVariable(saved_);
}

}  // namespace test_common
