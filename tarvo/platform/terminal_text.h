#pragma once

#include <string>
#include <string_view>

namespace platform {

/// `text` as it may be shown on a terminal. Text from a device or the network can hold escape
/// sequences that retitle the window, move the cursor or clear the screen: every control
/// character (C0, DEL and C1) and every byte that is not part of well-formed UTF-8 comes out as
/// `\xHH`, a C1 character written in UTF-8 as `\u00HH`. Printable ASCII and well-formed UTF-8
/// otherwise stay as they are.
std::string TerminalSafe(std::string_view text);

}  // namespace platform
