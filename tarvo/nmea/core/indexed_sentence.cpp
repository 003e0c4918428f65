/*
 * Finds where each field starts in one pass at construction, so that a later read needs only a
 * bounds check and an offset lookup. Field, Double and Integer all go through FieldView.
 */
#include "tarvo/nmea/core/indexed_sentence.h"

#include <utility>

#include "tarvo/nmea/core/internal/field_separators.h"
#include "tarvo/nmea/core/internal/numbers.h"

namespace tarvo::nmea {
IndexedSentence::IndexedSentence(const CSENTENCE& sentence) {
  // The offsets index this object's own Text, so it has to be in place before the scan below.
  Text = std::move(sentence.WithoutTrailer().Text);
  // Field 0 starts after the start character; each separator starts the next one.
  const auto add_start = [this](std::size_t start) {
    // Start 48 is the first to overflow, into more_starts_[0]; FieldView reverses this by
    // subtracting kFixedStarts.
    if (field_count_ < kFixedStarts)
      starts_[field_count_] = static_cast<std::uint32_t>(start);
    else
      more_starts_.push_back(static_cast<std::uint32_t>(start));
    ++field_count_;
  };
  add_start(1);
  ForEachFieldSeparator(Text, 1, [&add_start](std::size_t at) {
    add_start(at + 1);
    return true;
  });
}

const std::string IndexedSentence::Field(int field) const {
  return std::string(FieldView(field));
}

double IndexedSentence::Double(int field) const {
  return ReadDouble(FieldView(field));
}

int IndexedSentence::Integer(int field) const {
  return ReadInteger(FieldView(field));
}

std::string_view IndexedSentence::FieldView(int field) const {
  // A field number outside the sentence gives an empty view, which reads as empty text or 0.
  if (field < 0 || static_cast<std::size_t>(field) >= field_count_) return {};
  const std::size_t n = static_cast<std::size_t>(field);
  const std::size_t start = n < kFixedStarts ? starts_[n] : more_starts_[n - kFixedStarts];
  return FieldStartingAt(start);
}

}  // namespace tarvo::nmea
