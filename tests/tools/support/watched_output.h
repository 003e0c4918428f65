#pragma once

// An output stream that another thread writes to while the test waits for what it writes.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

namespace test_support {

class WatchedOutput : private std::streambuf {
 public:
  WatchedOutput() : stream(this) {}

  // True once the text written so far meets the condition; false when the deadline passes.
  template <typename Condition>
  bool WaitFor(Condition condition, std::chrono::seconds deadline = std::chrono::seconds(60)) {
    std::unique_lock lock(mutex_);
    return written_.wait_for(lock, deadline, [&] { return condition(text_); });
  }
  std::string Text() const {
    std::lock_guard lock(mutex_);
    return text_;
  }

  std::ostream stream;

 private:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) return 0;
    const char byte = traits_type::to_char_type(character);
    xsputn(&byte, 1);
    return character;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    {
      std::lock_guard lock(mutex_);
      text_.append(text, static_cast<std::size_t>(count));
    }
    written_.notify_all();
    return count;
  }

  mutable std::mutex mutex_;
  std::condition_variable written_;
  std::string text_;
};

// How often part occurs in text.
inline int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace test_support
