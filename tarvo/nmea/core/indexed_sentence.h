#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo/nmea/core/sentence.h"

namespace tarvo::nmea {

/// A sentence's data, up to its "*" or line end, with where each field starts found in one
/// pass: reading field n no longer walks the fields before it. Decoders read their fields
/// from one of these; it is made for one Parse and not changed afterwards.
class IndexedSentence : public CSENTENCE {
 public:
  /// Indexes the data of `sentence`, which it copies.
  explicit IndexedSentence(const CSENTENCE& sentence);

  const std::string Field(int field) const override;
  /// Numbers read straight from the text, without a copy of the field.
  double Double(int field) const override;
  int Integer(int field) const override;

 private:
  std::string_view FieldView(int field) const;

  /// Field n starts at starts[n]; most sentences have fewer fields than the fixed array
  /// holds, and longer ones continue in `more_starts_`.
  static constexpr std::size_t kFixedStarts = 48;
  std::array<std::uint32_t, kFixedStarts> starts_{};
  std::vector<std::uint32_t> more_starts_;
  std::size_t field_count_ = 0;
};

}  // namespace tarvo::nmea
