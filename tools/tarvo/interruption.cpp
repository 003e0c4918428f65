/*
 * Routes SIGINT and SIGTERM to a handler that only sets one process-wide flag, which nothing here
 * clears again.
 */
#include "tools/tarvo/interruption.h"

#include <csignal>

namespace tarvo::tool {
namespace {

std::atomic<bool> g_interrupted{false};

void SetInterrupted(int) {
  g_interrupted.store(true);
}

}  // namespace

const std::atomic<bool>& StopOnInterrupt() {
  std::signal(SIGINT, SetInterrupted);
  std::signal(SIGTERM, SetInterrupted);
  return g_interrupted;
}

}  // namespace tarvo::tool
