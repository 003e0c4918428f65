/*
 * Breaks seconds down into local time; false when localtime_s refuses them.
 */
#include "tarvo/platform/internal/local_time.h"

namespace platform {

bool ToLocalParts(std::time_t seconds, std::tm& parts) {
  return localtime_s(&parts, &seconds) == 0;
}

}  // namespace platform
