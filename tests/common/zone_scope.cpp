#include "common/zone_scope.h"

#include <cstdlib>

namespace test_common {

// The zone as the C runtime is to be told it; defined for each platform.
std::string ZoneForRuntime(const char* zone);

ZoneScope::ZoneScope(const char* zone) {
  if (const char* old = std::getenv("TZ")) saved_ = old;
  SetZoneVariable(ZoneForRuntime(zone));
}

ZoneScope::~ZoneScope() {
  SetZoneVariable(saved_);
}

}  // namespace test_common
