#pragma once

#include <cstddef>

namespace tarvo::nmea {

/// What BoundedBinarySearch found, and the work it took.
struct SearchResult {
  long index = -1;      ///< the entry found, or -1
  int comparisons = 0;  ///< how many entries were compared
};

/// The binary search of the sorted decoder and manufacturer tables. `compare(i)` answers
/// <0, 0 or >0 as the key sorts before, at or after entry i. The lower bound moves only to
/// the probe, never past it, so a key absent after the last entry met can probe the same
/// entry again; a step budget (10, or half the entries plus two) ends such a search.
template <class Compare>
SearchResult BoundedBinarySearch(std::size_t count, Compare compare) {
  SearchResult result;
  std::size_t high = count;
  std::size_t low = 0;
  std::size_t probe = high / 2;
  long budget = high / 2 < 10 ? 10 : static_cast<long>(high / 2) + 2;
  if (count == 0) return result;
  for (;;) {
    const int order = compare(probe);
    ++result.comparisons;
    if (order == 0) {
      result.index = static_cast<long>(probe);
      return result;
    }
    if (order < 0)
      high = probe;
    else
      low = probe;
    if (low == high) return result;
    probe = (low + high) / 2;
    if (--budget < 0) return result;
  }
}

}  // namespace tarvo::nmea
