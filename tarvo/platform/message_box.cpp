/*
 * Keeps one process-wide handler behind a mutex and passes each text to it, or to stderr when none
 * is set.
 */
#include "tarvo/platform/message_box.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {

namespace {
std::mutex handler_mutex;
MessageBoxHandler installed_handler;
}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  std::lock_guard lock(handler_mutex);
  return std::exchange(installed_handler, std::move(handler));
}

void ShowMessageBox(const std::string& text) {
  MessageBoxHandler handler;
  {
    // Only the copy is made under the lock, so a running handler can call back into either
    // function without deadlock.
    std::lock_guard lock(handler_mutex);
    handler = installed_handler;
  }
  if (handler) {
    handler(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

}  // namespace platform
