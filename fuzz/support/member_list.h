#pragma once

#include <string>
#include <vector>

#include "tarvo/nmea/core/response.h"

namespace tarvo::fuzz {

// One member of a decoder as its visitor gives it: the full name ("Satellites[2].Number"),
// a text for what is compared exactly, and a number for what a writer rounds.
struct Member {
  std::string name;
  std::string text;
  double number = 0.0;
  bool has_number = false;
};

// The decoder's members in field order, through its member visitor.
std::vector<Member> MembersOf(const RESPONSE& decoder);

// Empty when the two lists hold the same members; else the first difference, as text. Numbers
// agree when they round to the same value at the precision the sentence writer keeps (three
// decimals; more for positions).
std::string FirstDifference(const std::vector<Member>& before, const std::vector<Member>& after);

}  // namespace tarvo::fuzz
