#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>

namespace tarvo::nmea::ais {

/// Entries by MMSI, at most `most` of them: a new MMSI past the bound makes room by dropping
/// the entry used least recently, so a table of the stations around stays bounded however
/// many pass.
template <class Value>
class RecentlyUsedMap {
 public:
  /// An empty map that holds at most `most` entries.
  explicit RecentlyUsedMap(std::size_t most) : most_(most) {}

  /// The entry of `mmsi`, a new default one when it has none; it counts as used now.
  Value& Use(int mmsi) {
    auto found = entries_.find(mmsi);
    if (found == entries_.end()) {
      if (entries_.size() >= most_ && !entries_.empty()) entries_.erase(LeastRecentlyUsed());
      found = entries_.emplace(mmsi, Entry{}).first;
    }
    found->second.last_used = ++uses_;
    return found->second.value;
  }

  /// Null when `mmsi` has no entry; looking does not count as a use.
  const Value* Find(int mmsi) const {
    const auto found = entries_.find(mmsi);
    return found == entries_.end() ? nullptr : &found->second.value;
  }

  /// The number of entries.
  std::size_t Size() const { return entries_.size(); }
  /// The number of uses so far: the last entry used was used at this count.
  std::uint64_t Uses() const { return uses_; }

  /// Calls `visit` with each entry, by MMSI.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [mmsi, entry] : entries_) visit(entry.value);
  }

 private:
  struct Entry {
    Value value{};
    std::uint64_t last_used = 0;
  };

  typename std::map<int, Entry>::iterator LeastRecentlyUsed() {
    return std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
      return a.second.last_used < b.second.last_used;
    });
  }

  std::map<int, Entry> entries_;
  std::uint64_t uses_ = 0;
  std::size_t most_;
};

}  // namespace tarvo::nmea::ais
