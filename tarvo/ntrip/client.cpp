/*
 * Keeps one NTRIP stream running for as long as it is wanted, and separately fetches a caster's
 * source table. Run calls Stream once per connection and decides from the session's result whether
 * to stop, give up, or wait and reconnect. Stream sends the request, reads the head, then passes
 * the bytes through Body, which undoes chunking, and the RTCM splitter to the sink. Progress
 * gathers in status_ under mutex_, so other threads can watch it through Status. FetchSourceTable
 * shares the head and body readers but has its own connection and no retry.
 */
#include "tarvo/ntrip/client.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "tarvo/ntrip/chunked_decoder.h"
#include "tarvo/ntrip/response_head.h"
#include "tarvo/rtcm/frame_splitter.h"

namespace tarvo::ntrip {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The longest single read or sleep between two looks at the stop flag while a run is going.
constexpr milliseconds kStopCheck{100};
constexpr std::size_t kReadBlock = 4096;

milliseconds Left(Clock::time_point until) {
  // A deadline already passed gives 0, not a negative wait. The cast drops fractions, so 0.4 ms
  // left counts as none.
  return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(until - Clock::now()));
}

// The answer's head, read within the deadline or until `stop` (when given) is set; what came
// after it stays in `received`. kIncomplete, with the reason in `problem`, when none came whole.
ResponseHead ReadHead(Connection& connection, Clock::time_point until, std::string& received,
                      std::string& problem, const std::atomic<bool>* stop = nullptr) {
  std::uint8_t block[kReadBlock];
  while (true) {
    if (stop != nullptr && stop->load()) {
      problem = received.empty() ? "the run ended before the caster answered"
                                 : "the run ended before the caster's answer was whole";
      return {};
    }
    // Waits in short turns so that stop is looked at in between; with only 40 ms left before the
    // deadline the read waits 40 ms, not 100.
    const long count = connection.Read(block, sizeof block, std::min(Left(until), kStopCheck));
    const bool ended = count == Connection::kClosed || count == Connection::kFailed;
    if (count > 0) received.append(reinterpret_cast<const char*>(block), count);
    // A close before any byte is no answer at all, to be tried again like a close after one.
    if (ended && received.empty()) {
      problem = "the caster closed the connection without an answer";
      return {};
    }
    // Parses everything received so far afresh, since a head may arrive over several reads; ended
    // tells the parser that no more will follow.
    ResponseHead head = ReadResponseHead(received, ended);
    if (head.kind != ResponseHead::kIncomplete) {
      received.erase(0, std::min(head.head_size, received.size()));
      return head;
    }
    if (ended) {
      problem = "the caster's answer ended early";
      return head;
    }
    if (count == Connection::kNothingYet && Left(until) == milliseconds(0)) {
      problem = "the caster did not answer in time";
      return head;
    }
  }
}

// The body of an answer as it comes: as sent, or from its chunks.
class Body {
 public:
  explicit Body(bool chunked) : chunked_(chunked) {}
  // False once a chunked body is bad or finished: nothing more is taken.
  bool Take(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint8_t>& data) {
    // An unchunked body carries no end mark that is looked for here, so this stays true and the
    // caller must find the end by other means.
    if (!chunked_) {
      data.insert(data.end(), bytes, bytes + size);
      return true;
    }
    return chunks_.Feed(bytes, size, data) == ChunkedDecoder::kReading;
  }
  // Stays false for an unchunked body, whose bytes never reach chunks_.
  bool Bad() const { return chunks_.CurrentState() == ChunkedDecoder::kBad; }

 private:
  bool chunked_;
  ChunkedDecoder chunks_;
};

std::string FirstLines(const std::string& text, std::size_t limit) {
  // Cuts by bytes, not by lines: line breaks inside the limit stay, and only those at the very end
  // are dropped.
  std::string cut = text.substr(0, limit);
  while (!cut.empty() && (cut.back() == '\r' || cut.back() == '\n')) cut.pop_back();
  return cut;
}

// Waits, seeing `stop` every tenth of a second; false when stop was set.
bool Pause(milliseconds time, const std::atomic<bool>& stop) {
  const Clock::time_point until = Clock::now() + time;
  while (!stop.load()) {
    // A pause of 250 ms sleeps about 100, 100 and 50 ms; a pause of zero returns true at once
    // unless stop is set.
    const milliseconds left = Left(until);
    if (left == milliseconds(0)) return true;
    std::this_thread::sleep_for(std::min(left, kStopCheck));
  }
  return false;
}

}  // namespace

std::optional<double> ClientStatus::CorrectionAge(Clock::time_point now) const {
  if (!last_correction) return std::nullopt;
  // Keeps the fraction: 1500 ms after the last frame gives 1.5.
  return std::chrono::duration<double>(now - *last_correction).count();
}

std::string ClientStatus::WhyNoFrames() const {
  if (frames != 0) return "";
  // Frames that failed their CRC arrived as bytes too, so this test must come before the one on
  // bytes or it would be hidden by it.
  if (bad_frames != 0)
    return "the caster sent only frames whose CRC failed (" + std::to_string(bad_frames) + ")";
  if (bytes != 0)
    return "the caster sent " + std::to_string(bytes) + " bytes and no RTCM frame in them";
  if (!last_problem.empty()) return last_problem;
  if (connections != 0) return "the caster sent no data";
  return "the run ended before the caster answered";
}

NtripClient::NtripClient(ClientSettings settings) : settings_(std::move(settings)) {}

ClientStatus NtripClient::Status() const {
  std::lock_guard lock(mutex_);
  return status_;
}

void NtripClient::Update(const std::function<void(ClientStatus&)>& change) {
  // The change runs with the mutex held, and the mutex is not recursive: a change must not call
  // Status or Update. Masked is fine inside one, as it reads only settings_ and takes no lock.
  std::lock_guard lock(mutex_);
  change(status_);
}

std::string NtripClient::Masked(std::string text) const {
  const std::string& password = settings_.password;
  if (password.empty()) return text;
  // Searching resumes after the three asterisks just written. With a password of "*", searching
  // from the same place would find the mask itself and never end.
  for (std::size_t at = text.find(password); at != std::string::npos;
       at = text.find(password, at + 3))
    text.replace(at, password.size(), "***");
  return text;
}

NtripClient::Outcome NtripClient::Run(const std::atomic<bool>& stop, const FrameSink& sink) {
  milliseconds backoff = settings_.first_backoff;
  while (!stop.load()) {
    // The count runs over all connections, so only a comparison with its value before the session
    // shows whether this one brought frames.
    const std::size_t frames_before = Status().frames;
    const Session session = Stream(stop, sink);
    if (session == kRefusedHere) {
      Update([](ClientStatus& status) { status.state = ClientStatus::kRefused; });
      return kRefused;
    }
    if (session == kStopSeen) break;
    // A connection that brought corrections starts the back-off afresh.
    if (Status().frames != frames_before) backoff = settings_.first_backoff;
    Update([](ClientStatus& status) { status.state = ClientStatus::kWaiting; });
    if (!Pause(backoff, stop)) break;
    // With the default settings the waits are 1, 2, 4, 8, 16, 32 and then 60 s, since 64 is
    // capped.
    backoff = std::min(backoff * 2, settings_.longest_backoff);
  }
  // Every way out by stop ends here, also when stop was set before the first connection; a refusal
  // has returned above and keeps its own state.
  Update([](ClientStatus& status) { status.state = ClientStatus::kStopped; });
  return kStopped;
}

NtripClient::Session NtripClient::Stream(const std::atomic<bool>& stop, const FrameSink& sink) {
  Update([](ClientStatus& status) { status.state = ClientStatus::kConnecting; });
  // Records the reason and yields kEnded, so a failing step can leave in one statement and Run
  // will back off and try again.
  const auto problem = [this](const std::string& text) {
    Update([&](ClientStatus& status) { status.last_problem = Masked(text); });
    return kEnded;
  };
  // A stop while connecting says so, unless an earlier attempt left a reason that says more.
  const auto ended_here = [&](const std::string& text) {
    if (!stop.load()) return problem(text);
    Update([&](ClientStatus& status) {
      if (status.last_problem.empty()) status.last_problem = Masked(text);
    });
    return kStopSeen;
  };
  std::string error;
  // One deadline covers connecting, sending the request and reading the head, so a slow connection
  // leaves less time for the answer.
  const Clock::time_point until = Clock::now() + settings_.answer_time;
  std::unique_ptr<Connection> connection =
      Connection::Open(settings_.endpoint, settings_.answer_time, error, &stop);
  if (!connection) return ended_here(error);

  const auto position = [this] {
    return settings_.send_position && settings_.position ? settings_.position() : std::string();
  };
  Request request{.host = settings_.endpoint.host,
                  .port = settings_.endpoint.port,
                  .mount = settings_.mount,
                  .user = settings_.user,
                  .password = settings_.password,
                  .revision = settings_.revision,
                  .gga = position()};
  Clock::time_point last_position = Clock::now();
  // Counts the positions of this connection only. One sent with the request is added to the status
  // later, once the caster has answered with a stream.
  std::size_t positions = request.gga.empty() ? 0 : 1;
  if (!connection->Write(BuildRequest(request), Left(until)))
    return problem("cannot send the request: " + connection->Error());

  std::string received;
  std::string head_problem;
  const ResponseHead head = ReadHead(*connection, until, received, head_problem, &stop);
  if (head.kind == ResponseHead::kIncomplete) return ended_here(head_problem);
  if (head.kind != ResponseHead::kStream) {
    std::string answer = head.status_line;
    if (head.kind == ResponseHead::kSourceTable)
      answer +=
          " (the caster sent its source table: it has no mount point \"" + settings_.mount + "\")";
    else if (head.kind == ResponseHead::kNotNtrip)
      answer = "not an NTRIP caster: " + FirstLines(head.status_line, 80);
    // Statuses a caster gives for a passing trouble (503 and the like) are tried again.
    if (head.kind == ResponseHead::kRefused) return problem("the caster answered " + answer);
    // Reached by each head that is neither a stream nor ResponseHead::kRefused, a source table for
    // instance. Those make Run return for good, whereas ResponseHead::kRefused, despite its name,
    // ends only this session and is retried.
    Update([&](ClientStatus& status) { status.caster_answer = Masked(answer); });
    return kRefusedHere;
  }

  Update([&](ClientStatus& status) {
    status.state = ClientStatus::kStreaming;
    ++status.connections;
    status.positions_sent += positions;
  });
  // Body and splitter live as long as the connection: they carry partial chunks and frames from
  // read to read, and a frame cut off by a drop is not joined to the next connection's bytes.
  Body body(head.chunked);
  tarvo::rtcm::RtcmFrameSplitter splitter;
  std::vector<std::uint8_t> data;
  std::vector<tarvo::rtcm::RtcmFrame> frames;
  Clock::time_point last_data = Clock::now();
  std::string ended_because;
  const auto take = [&](const std::uint8_t* bytes, std::size_t size) {
    data.clear();
    const bool more = body.Take(bytes, size, data);
    // The splitter's counters run on over the whole connection, so only their growth during this
    // call is added to the status.
    const std::size_t noise_before = splitter.NoiseBytes();
    const std::size_t bad_before = splitter.BadFrames();
    splitter.Feed(data.data(), data.size(), frames);
    // The sink is called without the mutex held, so it may call Status; the frames it is given are
    // counted only afterwards.
    for (const tarvo::rtcm::RtcmFrame& frame : frames)
      sink(tarvo::rtcm::EncodeFrame(frame.payload), frame.MessageNumber());
    Update([&](ClientStatus& status) {
      // Counts the data after chunk framing has been removed, not the bytes read from the
      // connection.
      status.bytes += data.size();
      status.noise_bytes += splitter.NoiseBytes() - noise_before;
      status.bad_frames += splitter.BadFrames() - bad_before;
      for (const tarvo::rtcm::RtcmFrame& frame : frames) {
        ++status.frames_per_type[frame.MessageNumber()];
        ++status.frames;
      }
      if (!frames.empty()) status.last_correction = Clock::now();
    });
    frames.clear();
    if (!more)
      ended_because =
          body.Bad() ? "the caster's chunked stream was malformed" : "the caster ended the stream";
    return more;
  };
  // Bytes that arrived in the same reads as the head are already stream data and must go first.
  // With none, this call changes nothing and the loop starts.
  bool going = take(reinterpret_cast<const std::uint8_t*>(received.data()), received.size());
  std::uint8_t block[kReadBlock];
  while (going) {
    if (stop.load()) return kStopSeen;
    const Clock::time_point now = Clock::now();
    // Until a first position has gone, one is looked for at every turn: a virtual station
    // sends nothing before it has one.
    if (settings_.send_position &&
        (positions == 0 || now - last_position >= settings_.position_interval)) {
      // Set even when no sentence is to be had. After a first position, an empty answer therefore
      // waits a full interval, while before it the next turn asks again.
      last_position = now;
      std::string gga = position();
      if (!gga.empty()) {
        while (!gga.empty() && (gga.back() == '\r' || gga.back() == '\n')) gga.pop_back();
        // Line ends the sentence brought along were stripped above, so exactly one CR LF follows
        // it.
        if (!connection->Write(gga + "\r\n", settings_.answer_time))
          return problem("cannot send the position: " + connection->Error());
        ++positions;
        Update([](ClientStatus& status) { ++status.positions_sent; });
      }
    }
    // The short wait also paces the loop: stop, the position interval and the silence limit are
    // looked at between reads even on a quiet stream.
    const long count = connection->Read(block, sizeof block, kStopCheck);
    if (count > 0) {
      last_data = Clock::now();
      going = take(block, static_cast<std::size_t>(count));
    } else if (count == Connection::kClosed) {
      return problem("the caster closed the connection");
    } else if (count == Connection::kFailed) {
      return problem(connection->Error());
    } else if (Clock::now() - last_data > settings_.silence_limit) {
      // Silence is counted from the last read that brought bytes, whether or not they made a
      // frame. The limit is shown in whole seconds, 30000 ms as 30.
      return problem("no data from the caster for " +
                     std::to_string(settings_.silence_limit.count() / 1000) + " s");
    }
  }
  // Reached only after take has returned false, which has set the reason. A chunked body that
  // finished properly also counts as ended, so Run reconnects.
  return problem(ended_because);
}

SourceTableAnswer FetchSourceTable(const Endpoint& endpoint, NtripRevision revision,
                                   milliseconds time, std::size_t largest) {
  SourceTableAnswer answer;
  const Clock::time_point until = Clock::now() + time;
  std::unique_ptr<Connection> connection = Connection::Open(endpoint, time, answer.problem);
  if (!connection) return answer;
  Request request;
  request.host = endpoint.host;
  request.port = endpoint.port;
  request.revision = revision;
  if (!connection->Write(BuildRequest(request), Left(until))) {
    answer.problem = "cannot send the request: " + connection->Error();
    return answer;
  }
  std::string received;
  const ResponseHead head = ReadHead(*connection, until, received, answer.problem);
  if (head.kind == ResponseHead::kIncomplete) return answer;
  // A table is also accepted under a head classed as a stream; any other answer is reported with
  // at most 200 bytes of its status line.
  if (head.kind != ResponseHead::kSourceTable && head.kind != ResponseHead::kStream) {
    answer.problem = "the caster answered: " + FirstLines(head.status_line, 200);
    return answer;
  }
  Body body(head.chunked);
  std::vector<std::uint8_t> text;
  bool more =
      body.Take(reinterpret_cast<const std::uint8_t*>(received.data()), received.size(), text);
  std::uint8_t block[kReadBlock];
  // Only the bytes not searched before, and the end marker's length before them.
  std::size_t searched = 0;
  const auto ends_table = [&] {
    static constexpr std::string_view kEnd = "ENDSOURCETABLE";
    const auto from = text.begin() + static_cast<long>(searched);
    // Steps back by the marker's 14 characters, so one split between two reads is still found:
    // after 1000 bytes the next search starts at 986. Each call moves searched on.
    searched = text.size() > kEnd.size() ? text.size() - kEnd.size() : 0;
    return std::search(from, text.end(), kEnd.begin(), kEnd.end()) != text.end();
  };
  // The size is tested before each read, so text can end up longer than largest; the excess is
  // dealt with after the loop.
  while (more && !ends_table() && text.size() <= largest) {
    const long count = connection->Read(block, sizeof block, Left(until));
    // A close, a failure and a spent deadline all end the reading alike, and what has come so far
    // is still parsed.
    if (count <= 0) break;
    more = body.Take(block, static_cast<std::size_t>(count), text);
  }
  std::string_view taken(reinterpret_cast<const char*>(text.data()), text.size());
  // A table whose end marker lies within the bound is not cut, even if more bytes came after it.
  if (taken.size() > largest && taken.substr(0, largest).find("ENDSOURCETABLE") == taken.npos) {
    // Cut at the last line end within the bound: a row cut in two would read as another row.
    const std::size_t line_end = taken.substr(0, largest).rfind('\n');
    // Keeps the line end itself: with the last one at index 89, 90 bytes remain. Without any line
    // end nothing is kept.
    taken = taken.substr(0, line_end == taken.npos ? 0 : line_end + 1);
    answer.cut = true;
  }
  answer.table = ParseSourceTable(taken);
  return answer;
}

}  // namespace tarvo::ntrip
