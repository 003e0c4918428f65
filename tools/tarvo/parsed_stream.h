#pragma once

#include <functional>
#include <istream>

#include "tarvo/nmea/dispatcher/nmea0183.h"
#include "tarvo/receiver/stream_splitter.h"

namespace tarvo::tool {

// Hands a sentence piece to the dispatcher and parses it; false for any other piece (noise,
// replies), which the dispatcher never sees.
bool ParsePiece(const ReceivedPiece& piece, CNMEA0183& nmea);

// Cuts a recorded stream as the receiving port would and parses each sentence, calling
// `parsed` after each; it returns false to stop there. False when reading failed before the
// end of the input.
bool ParseStream(std::istream& input, CNMEA0183& nmea, const std::function<bool()>& parsed);

}  // namespace tarvo::tool
