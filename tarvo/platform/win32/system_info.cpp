#include "tarvo/platform/system_info.h"

#include <windows.h>

namespace platform {

std::uint32_t TickCount() {
  return static_cast<std::uint32_t>(GetTickCount());
}

int IsNtFamily() {
  return 1;  // every Windows this builds for
}

}  // namespace platform
