#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>

#include "tarvo/serial/tty_new.h"

namespace tarvo {

/// A port read as bytes, every one kept in the order it came: for recording a receiver's
/// stream as it is, noise, reply frames and their line ends included. The reader thread
/// gathers what arrives; the application's thread takes it.
///
///   tarvo::RawPort port;
///   if (!port.Open(settings)) fail(port.OpenFailure());
///   while (!port.Lost()) file << port.Take(std::chrono::milliseconds(100));
class RawPort : public CTTYnew {
 public:
  /// How many bytes wait for Take before the oldest are dropped, unless told otherwise.
  static constexpr std::size_t kDefaultHoldLimit = std::size_t{1} << 20;

  /// A closed port that holds at most `hold_limit` bytes (at least 1) between two Takes.
  explicit RawPort(std::size_t hold_limit = kDefaultHoldLimit);
  /// Closes the port: the reader thread stops before the members it uses go.
  ~RawPort() override;

  /// Opens the device with the settings; false when it cannot, OpenFailure then says why.
  [[nodiscard]] bool Open(const _DcdTx& settings);
  /// One line naming the device and why the last Open failed.
  std::string OpenFailure() const;
  /// Stops the reader thread and closes the device; what arrived before can still be taken.
  void Close();

  /// The bytes that arrived since the last Take, waiting up to `wait` for some; empty when none
  /// came in time.
  std::string Take(std::chrono::milliseconds wait);
  /// True once the device has gone away and everything that came before has been taken.
  bool Lost() const;
  /// Bytes dropped, oldest first, because the application did not take them in time.
  std::size_t Dropped() const;

  /// Reader thread: keeps the bytes for Take, dropping the oldest beyond the limit.
  void ReadProc(char* data, int length) override;

 protected:
  /// Reader thread: marks the port lost once the device has gone away.
  void OnDeviceLost() override;

 private:
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::string received_;
  std::size_t hold_limit_;
  std::size_t dropped_ = 0;
  bool lost_ = false;
  std::string device_;
};

}  // namespace tarvo
