#pragma once

#include <string>

#include "tarvo/nmea/core/response.h"

namespace tarvo::fuzz {

// For a decoder that has just taken `sentence_read` in: its description is made, what it writes
// reads back through the same decoder to the same members, and writing that again gives the
// same text. A decoder whose written form does not read back is only written. Stops the run
// (Check) on a difference.
void CheckRoundTrip(RESPONSE& decoder, const std::string& sentence_read);

}  // namespace tarvo::fuzz
