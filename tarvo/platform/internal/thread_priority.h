#pragma once

namespace platform {

// Lowers the calling thread's scheduling priority a little; best effort, needs no privilege.
void LowerCurrentThreadPriority();

}  // namespace platform
