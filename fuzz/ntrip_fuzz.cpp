// Fuzz target: any bytes as what a caster sends. As a chunked body, fed whole and a byte at a
// time, they must give the same data and state, never more data than bytes; as a response
// head, read whole and in prefixes, a head once complete must stay what it was and never claim
// more bytes than arrived; as a source table, every row must be counted once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/support/fuzz_check.h"
#include "tarvo/ntrip/chunked_decoder.h"
#include "tarvo/ntrip/response_head.h"
#include "tarvo/ntrip/source_table.h"

namespace {

using tarvo::fuzz::Check;
using tarvo::ntrip::ChunkedDecoder;
using tarvo::ntrip::ReadResponseHead;
using tarvo::ntrip::ResponseHead;

void CheckChunks(const std::uint8_t* data, std::size_t size) {
  ChunkedDecoder whole;
  std::vector<std::uint8_t> whole_data;
  const ChunkedDecoder::State whole_state = whole.Feed(data, size, whole_data);
  ChunkedDecoder bytewise;
  std::vector<std::uint8_t> bytewise_data;
  ChunkedDecoder::State bytewise_state = ChunkedDecoder::kReading;
  for (std::size_t i = 0; i < size; ++i) bytewise_state = bytewise.Feed(data + i, 1, bytewise_data);
  Check(whole_state == bytewise_state, "chunked state depends on the blocks");
  Check(whole_data == bytewise_data, "chunked data depends on the blocks");
  Check(whole_data.size() <= size, "chunked data larger than its input");
}

void CheckHead(std::string_view text) {
  const ResponseHead full = ReadResponseHead(text);
  Check(full.head_size <= text.size(), "head longer than what arrived");
  const ResponseHead ended = ReadResponseHead(text, true);
  Check(ended.kind != ResponseHead::kIncomplete || text.empty(),
        "a closed connection's head still incomplete");
  // Once a head is complete, more bytes after it do not change it.
  const std::size_t step = std::max<std::size_t>(1, text.size() / 64);
  for (std::size_t cut = 0; cut <= text.size(); cut += step) {
    const ResponseHead part = ReadResponseHead(text.substr(0, cut));
    if (part.kind == ResponseHead::kIncomplete || part.kind == ResponseHead::kNotNtrip) continue;
    Check(part.head_size <= cut, "head longer than its prefix");
    // A bare "ICY 200 OK" line is a whole head until header lines follow it; any other head
    // is whole only at its empty line.
    if (text.substr(0, 4) != "ICY ")
      Check(part.kind == full.kind && part.head_size == full.head_size,
            "a complete head changed as more bytes came");
  }
}

void CheckTable(std::string_view text) {
  const tarvo::ntrip::SourceTable table = tarvo::ntrip::ParseSourceTable(text);
  const std::size_t rows =
      table.mount_points.size() + table.casters.size() + table.networks.size() + table.unknown_rows;
  Check(rows <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
        "more rows than lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckChunks(data, size);
  CheckHead(text);
  CheckTable(text);
  return 0;
}
