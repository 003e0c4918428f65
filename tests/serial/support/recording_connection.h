#pragma once

// A connection that records what its reader thread delivers, for tests.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/support/pseudo_terminal.h"
#include "tarvo/serial/dcd_tx.h"

namespace test_support {

inline _DcdTx SettingsFor(const std::string& port, std::uint32_t rate = 9600) {
  _DcdTx settings;
  settings.strPort = port;
  settings.dwBaudRate = rate;
  settings.nByteSize = 8;
  return settings;
}

// Records every block ReadProc receives. With hold_first set, the first call waits until
// Release, so a test can pile bytes up in the port meanwhile.
template <typename Connection>
class Recording : public Connection {
 public:
  ~Recording() override {
    Release();  // a test that stopped early must not leave the reader waiting in ReadProc
    this->CloseConnection();
  }

  void ReadProc(char* data, int length) override {
    std::unique_lock lock(mutex_);
    blocks_.emplace_back(data, data + length);
    changed_.notify_all();
    changed_.wait(lock, [this] { return !hold_first || released_; });
    Connection::ReadProc(data, length);
  }

  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

  // Waits (at most a minute: time enough on the slowest build) until count blocks have
  // arrived; returns all of them.
  std::vector<Bytes> WaitForBlocks(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::seconds(60), [&] { return blocks_.size() >= count; });
    return blocks_;
  }
  // All bytes received so far, once at least count have arrived (or a minute passed).
  Bytes WaitForBytes(std::size_t count) {
    std::unique_lock lock(mutex_);
    Bytes all;
    changed_.wait_for(lock, std::chrono::seconds(60), [&] {
      all.clear();
      for (const Bytes& block : blocks_) all.insert(all.end(), block.begin(), block.end());
      return all.size() >= count;
    });
    return all;
  }

  bool hold_first = false;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Bytes> blocks_;
  bool released_ = false;
};

}  // namespace test_support
