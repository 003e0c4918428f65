/*
 * Drives the far end of a test's serial line through two files in a folder named by the
 * environment. Requests are appended as text lines to one, and the bytes heard are read back from
 * the other. A request is known only to have been written, not carried out.
 */
#include "far_end.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "common/hex_digits.h"

namespace test_support {

namespace {

HANDLE OpenInFolder(const char* folder, const char* file, DWORD access) {
  const std::string path = std::string(folder) + "\\" + file;
  // Full sharing lets another process keep the file open and write to it meanwhile; OPEN_EXISTING
  // fails rather than creating a missing file.
  return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

FarEnd::FarEnd() {
  const char* port = std::getenv("TARVO_TEST_SERIAL_PORT");
  const char* folder = std::getenv("TARVO_TEST_FAR_END");
  if (port == nullptr || folder == nullptr) return;
  name_ = port;
  commands_ = OpenInFolder(folder, "commands", FILE_APPEND_DATA);
  heard_ = OpenInFolder(folder, "heard", GENERIC_READ);  // there when the player records
  // Only what is heard from now on: earlier tests' bytes are theirs.
  if (heard_ != INVALID_HANDLE_VALUE) SetFilePointer(heard_, 0, nullptr, FILE_END);
}

FarEnd::~FarEnd() {
  for (HANDLE handle : {commands_, heard_}) {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
}

void FarEnd::Ask(const std::string& request) const {
  const std::string line = request + "\n";
  DWORD written = 0;
  if (commands_ == INVALID_HANDLE_VALUE ||
      !WriteFile(commands_, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) ||
      written != line.size()) {
    ADD_FAILURE() << "cannot ask the far end for \"" << request
                  << "\": run the test under com_port_player.py";
  }
}

void FarEnd::SendLater(int delay_ms, const Bytes& bytes) const {
  if (bytes.empty()) return;
  // The bytes 0x0A, 0xFF with a delay of 50 become the line "later 50 0AFF".
  Ask("later " + std::to_string(delay_ms) + " " + test_common::HexDigits(bytes));
}

void FarEnd::StopReading(int duration_ms) const {
  Ask("deaf " + std::to_string(duration_ms));
}

void FarEnd::CloseMaster() const {
  Ask("hangup");
}

// Returns fewer than count bytes on timeout or a failed read. The deadline is checked only after
// an empty read, so bytes already there are returned even with a zero timeout.
Bytes FarEnd::Receive(std::size_t count, int timeout_ms) const {
  Bytes bytes;
  if (heard_ == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "the far end keeps nothing: run the test under com_port_player.py --record";
    return bytes;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (bytes.size() < count) {
    std::uint8_t buffer[4096];
    // Bytes beyond count stay unread for the next call: for 5000, a full first read of 4096 leaves
    // 904 to ask for.
    const DWORD wanted = static_cast<DWORD>(std::min(sizeof buffer, count - bytes.size()));
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with zero bytes, so only a real failure stops here.
    if (!ReadFile(heard_, buffer, wanted, &got, nullptr)) break;
    if (got > 0) {
      bytes.insert(bytes.end(), buffer, buffer + got);
      continue;
    }
    // The player appends as it hears: look again shortly.
    if (std::chrono::steady_clock::now() >= deadline) break;
    Sleep(2);
  }
  return bytes;
}

}  // namespace test_support
