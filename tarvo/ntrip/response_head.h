#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo::ntrip {

/// What a caster's answer to a request says, read from its head.
struct ResponseHead {
  /// What kind of answer the head begins.
  enum Kind {
    kIncomplete,    ///< the head has not all arrived yet
    kStream,        ///< "ICY 200 OK" or "HTTP/1.x 200": the corrections follow
    kSourceTable,   ///< "SOURCETABLE 200 OK", or a 200 whose content is the table: a caster of
                    /// revision 1 answers a mount point it does not have this way
    kUnauthorized,  ///< 401
    kNotFound,      ///< 404
    kRefused,       ///< any other status
    kNotNtrip,      ///< a first line no caster sends, or a head longer than any caster's
  };
  Kind kind = kIncomplete;    ///< what kind of answer it is
  int status = 0;             ///< the status number, 0 when there is none
  std::string status_line;    ///< the first line, without its line end
  bool chunked = false;       ///< Transfer-Encoding: chunked
  std::size_t head_size = 0;  ///< bytes of the head, its empty line included
};

/// The longest head taken; a longer one is kNotNtrip.
inline constexpr std::size_t kLongestHead = 16384;

/// Reads the head at the start of what has arrived. "ICY 200 OK" has no further head lines
/// with some casters; it then ends at its own line end.
/// With `ended` the connection has closed: the head is what arrived, as a caster that refuses
/// a login may close before the empty line.
ResponseHead ReadResponseHead(std::string_view received, bool ended = false);

}  // namespace tarvo::ntrip
