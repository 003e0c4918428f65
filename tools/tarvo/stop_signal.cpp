/*
 * Turns SIGINT and SIGTERM into one process-wide flag, since a signal handler may do little beyond
 * a lock-free atomic store.
 */
#include "tools/tarvo/stop_signal.h"

#include <csignal>

namespace tarvo::tool {
namespace {

std::atomic<bool> g_stop_asked{false};

void AskToStop(int) {
  g_stop_asked.store(true);
}

}  // namespace

const std::atomic<bool>& StopOnInterrupt() {
  std::signal(SIGINT, AskToStop);
  std::signal(SIGTERM, AskToStop);
  return g_stop_asked;
}

}  // namespace tarvo::tool
