#pragma once

#include <cstdint>

namespace platform {

/// Milliseconds since an arbitrary start, wrapping at 2^32 (about 49.7 days).
std::uint32_t TickCount();

/// 1 when the operating system belongs to the Windows NT family, else 0.
int IsNtFamily();

}  // namespace platform
