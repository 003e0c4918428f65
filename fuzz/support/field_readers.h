#pragma once

namespace tarvo::fuzz {

// The readers the sentence library and the light reader have alike, on one field.
template <class Sentence>
void ReadSharedFieldKinds(const Sentence& sentence, int field) {
  (void)sentence.Integer(field);
  (void)sentence.Double(field);
  (void)sentence.Boolean(field);
  (void)sentence.NorthOrSouth(field);
  (void)sentence.EastOrWest(field);
  (void)sentence.Time(field);
  (void)sentence.IsChecksumBad(field);
}

}  // namespace tarvo::fuzz
