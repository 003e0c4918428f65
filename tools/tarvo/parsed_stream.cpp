/*
 * Feeds the sentences cut from a recorded stream to the dispatcher one at a time; other pieces are
 * passed over without calling `parsed` or ending the run.
 */
#include "tools/tarvo/parsed_stream.h"

#include "tarvo/receiver/split_stream.h"

namespace tarvo::tool {

bool ParsePiece(const ReceivedPiece& piece, CNMEA0183& nmea) {
  if (piece.kind != ReceivedPiece::kSentence) return false;
  nmea << piece.Sentence().c_str();
  nmea.Parse();
  return true;
}

bool ParseStream(std::istream& input, CNMEA0183& nmea, const std::function<bool()>& parsed) {
  return SplitStreamWhile(
      input, [&](const ReceivedPiece& piece) { return !ParsePiece(piece, nmea) || parsed(); });
}

}  // namespace tarvo::tool
