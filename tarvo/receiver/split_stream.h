#pragma once

#include <functional>
#include <istream>

#include "tarvo/receiver/stream_splitter.h"

namespace tarvo {

/// Cuts a recorded receiver stream (a log file, standard input, a pipe) into pieces as the
/// receiving port cuts a live one, handing each to `take` in order, and flushes the splitter at
/// the end so nothing it held back is lost. The input is read in blocks: memory stays bounded
/// by the block and the splitter's limits however long a line runs. False when reading failed
/// before the end of the input.
[[nodiscard]] bool SplitStream(std::istream& input,
                               const std::function<void(const ReceivedPiece&)>& take,
                               StreamSplitter::Limits limits = {});

/// As SplitStream, for a reader that may have to give up (its output failed, say): `take`
/// returns false to stop, and then nothing more is read or handed over. False when reading
/// failed before the end of the input or the stop.
[[nodiscard]] bool SplitStreamWhile(std::istream& input,
                                    const std::function<bool(const ReceivedPiece&)>& take,
                                    StreamSplitter::Limits limits = {});

}  // namespace tarvo
