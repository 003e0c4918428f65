#pragma once

#include <functional>
#include <string>

namespace platform {

/// Where message boxes go. Without a handler the text is written to the standard error stream.
using MessageBoxHandler = std::function<void(const std::string& text)>;

/// Installs the process's handler (an empty one restores standard error); returns the previous.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

/// Shows text with an OK button. Callable from any thread; the handler runs on the caller's.
void ShowMessageBox(const std::string& text);

}  // namespace platform
