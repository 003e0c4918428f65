/*
 * Sorts a caster's answer into a kind from the bytes received so far. ReadResponseHead keeps no
 * state and starts from the first byte on each call, so an incomplete head is simply read again
 * once more bytes have come. It takes the status line, then the header lines up to the empty one,
 * and head_size marks where the body begins. Line ends are sought only within the first
 * kLongestHead bytes, which bounds how long a head can stay incomplete.
 */
#include "tarvo/ntrip/response_head.h"

#include <algorithm>
#include <cctype>

namespace tarvo::ntrip {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The end of the line starting at `from` and the size of its line end; npos when not there.
std::size_t LineEnd(std::string_view text, std::size_t from, std::size_t& ending) {
  const std::size_t end = text.find('\n', from);
  if (end == std::string_view::npos) return end;
  // For "ICY 200 OK" with CR LF the newline is at 11, so `ending` is 2 and the line ends at 10. A
  // CR counts only if it lies within this line.
  ending = end > from && text[end - 1] == '\r' ? 2 : 1;
  return end + 1 - ending;
}

int StatusNumber(std::string_view line) {
  const std::size_t space = line.find(' ');
  // Three digits must follow the first space, otherwise the status is 0: "HTTP/1.1 404 Not Found"
  // gives 404.
  if (space == std::string_view::npos || line.size() < space + 4) return 0;
  int status = 0;
  for (std::size_t i = space + 1; i < space + 4; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[i]))) return 0;
    status = status * 10 + (line[i] - '0');
  }
  return status;
}

}  // namespace

ResponseHead ReadResponseHead(std::string_view received, bool ended) {
  ResponseHead head;
  const std::string_view window = received.substr(0, kLongestHead);
  std::size_t ending = 0;
  std::size_t first_end = LineEnd(window, 0, ending);
  if (first_end == std::string_view::npos && ended) {
    first_end = window.size();
    ending = 0;
  }
  if (first_end == std::string_view::npos) {
    // The arguments are turned round: each known prefix is asked whether it begins with what has
    // come, so "IC", or nothing at all, may still grow into a valid line.
    const bool could_be = StartsWith("ICY ", window.substr(0, 4)) ||
                          StartsWith("HTTP/", window.substr(0, 5)) ||
                          StartsWith("SOURCETABLE ", window.substr(0, 12));
    if (!could_be || received.size() >= kLongestHead) head.kind = ResponseHead::kNotNtrip;
    return head;
  }
  head.status_line = std::string(window.substr(0, first_end));
  const std::string_view line = head.status_line;
  head.status = StatusNumber(line);
  const bool icy = StartsWith(line, "ICY ");
  const bool table = StartsWith(line, "SOURCETABLE ");
  if (!icy && !table && !StartsWith(line, "HTTP/1.")) {
    head.kind = ResponseHead::kNotNtrip;
    return head;
  }

  // The header lines, up to the empty line. A bare "ICY 200 OK" line may be all there is.
  std::size_t at = first_end + ending;
  bool text_table = false;
  while (true) {
    const std::size_t end = LineEnd(window, at, ending);
    if (end == std::string_view::npos) {
      if (ended || (icy && at == received.size())) {
        head.head_size = at;  // nothing after the status line yet: the stream starts here
        break;
      }
      if (icy && at < received.size() && received[at] != '\r' && received[at] != '\n' &&
          !std::isalpha(static_cast<unsigned char>(received[at]))) {
        head.head_size = at;  // binary data straight after the status line
        break;
      }
      head.kind =
          received.size() >= kLongestHead ? ResponseHead::kNotNtrip : ResponseHead::kIncomplete;
      return head;
    }
    // Lower-cased because HTTP header names may come in any case; the values are then matched the
    // same way.
    const std::string field = Lower(window.substr(at, end - at));
    at = end + ending;
    if (field.empty()) {
      head.head_size = at;
      break;
    }
    if (StartsWith(field, "transfer-encoding:") && field.find("chunked") != std::string::npos)
      head.chunked = true;
    if (StartsWith(field, "content-type:") && field.find("gnss/sourcetable") != std::string::npos)
      text_table = true;
  }

  // A 200 alone does not tell a stream from a source table, so the content type decides. A status
  // that could not be read is 0 and ends up as kRefused, unless the line began with SOURCETABLE.
  if (table || (head.status == 200 && text_table))
    head.kind = ResponseHead::kSourceTable;
  else if (head.status == 200)
    head.kind = ResponseHead::kStream;
  else if (head.status == 401)
    head.kind = ResponseHead::kUnauthorized;
  else if (head.status == 404)
    head.kind = ResponseHead::kNotFound;
  else
    head.kind = ResponseHead::kRefused;
  return head;
}

}  // namespace tarvo::ntrip
