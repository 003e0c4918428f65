/*
 * Converts to local time with localtime_r, which fills the caller's own buffer.
 */
#include "tarvo/platform/internal/local_time.h"

namespace platform {

bool ToLocalParts(std::time_t seconds, std::tm& parts) {
  return localtime_r(&seconds, &parts) != nullptr;
}

}  // namespace platform
