#include "tarvo/receiver/stream_splitter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "tarvo/nmea/core/checksum_trailer.h"
#include "tarvo/receiver/tarvo_port.h"

namespace tarvo {
namespace {

constexpr std::size_t kReplyHeader = 4;  // "@", code, length low, length high

constexpr bool StartsSentence(char character) {
  return character == '$' || character == '!';
}

constexpr bool EndsLine(char character) {
  return character == '\r' || character == '\n';
}

// What a sentence may carry between its start and its line end.
constexpr bool IsPrintable(char character) {
  const auto byte = static_cast<unsigned char>(character);
  return byte >= 0x20 && byte < 0x7F;
}

// Bytes that continue a sentence or a noise piece without ending it or starting another, as
// bits of a table: the splitter spends its time testing these.
enum : unsigned char { kContinuesSentence = 1, kContinuesNoise = 2 };

constexpr std::array<unsigned char, 256> kContinues = [] {
  std::array<unsigned char, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const auto character = static_cast<char>(byte);
    const bool starts = StartsSentence(character);
    if (IsPrintable(character) && !starts) table[byte] |= kContinuesSentence;
    if (!starts && character != '@' && !EndsLine(character)) table[byte] |= kContinuesNoise;
  }
  return table;
}();

// True when one of the eight bytes of word would end a run of sentence characters: a control
// byte, a byte from 0x7F up, "$" or "!". Any-byte tests on the whole word, which are exact as
// an answer for the word though not for which byte.
constexpr bool AnyEndsSentence(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHigh = kOnes * 0x80;
  const auto any_zero = [](std::uint64_t bytes) { return (bytes - kOnes) & ~bytes & kHigh; };
  const std::uint64_t control = (word - kOnes * 0x20) & ~word & kHigh;
  const std::uint64_t high = ((word + kOnes) | word) & kHigh;
  return (control | high | any_zero(word ^ (kOnes * '$')) | any_zero(word ^ (kOnes * '!'))) != 0;
}

// How many of the first size bytes carry the flag, counting at most limit.
std::size_t CountWhile(const char* data, std::size_t size, std::size_t limit, unsigned char flag) {
  const std::size_t end = std::min(size, limit);
  std::size_t count = 0;
  if (flag == kContinuesSentence) {  // sentences are most of a stream: eight bytes at a time
    for (std::uint64_t word = 0; count + sizeof word <= end; count += sizeof word) {
      std::memcpy(&word, data + count, sizeof word);
      if (AnyEndsSentence(word)) break;
    }
  }
  while (count < end && (kContinues[static_cast<unsigned char>(data[count])] & flag)) ++count;
  return count;
}

// True when a line ends in the checksum trailer that the dispatcher would take: "*" and the
// two hexadecimal digits of its checksum.
bool EndsInItsChecksum(const std::string& line) {
  return tarvo::nmea::JudgeChecksumTrailer(line + "\r\n") == tarvo::nmea::TrailerVerdict::kMatches;
}

bool ReplySumHolds(const std::string& frame) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(frame.data());
  return CTarvoPort::CheckSum(bytes, bytes + kReplyHeader,
                              static_cast<int>(frame.size() - kReplyHeader)) == 1;
}

}  // namespace

std::string ReceivedPiece::Sentence() const {
  std::string text = bytes;
  while (!text.empty() && EndsLine(text.back())) text.pop_back();
  return text + "\r\n";
}

int ReceivedPiece::ReplyCode() const {
  if ((kind != kReply && kind != kLateReply) || bytes.size() < kReplyHeader) return -1;
  return static_cast<unsigned char>(bytes[1]);
}

void StreamSplitter::Feed(const char* data, std::size_t size, std::vector<ReceivedPiece>& pieces) {
  std::size_t i = 0;
  while (i < size) {
    // Runs of bytes that change nothing but the piece's length are taken whole.
    const std::size_t run = PlainRun(data + i, size - i);
    if (run > 0) {
      buffer_.append(data + i, run);
      i += run;
      continue;
    }
    Take(data[i++], pieces);
    if (!replay_.empty()) TakeReplayed(pieces);
  }
}

std::size_t StreamSplitter::PlainRun(const char* data, std::size_t size) const {
  const auto room = [this](std::size_t most) {
    return most > buffer_.size() ? most - buffer_.size() : 0;
  };
  switch (state_) {
    case State::kSentence:  // up to the line limit; the byte past it makes the line noise
      return CountWhile(data, size, room(limits_.longest_line), kContinuesSentence);
    case State::kNoise: {  // the byte that brings a noise piece to the line limit ends it
      const std::size_t left = room(limits_.longest_line);
      return left > 1 ? CountWhile(data, size, left - 1, kContinuesNoise) : 0;
    }
    case State::kReplyData:  // all but the frame's last byte, which settles it
      return std::min(size, room(kReplyHeader + reply_length_ - 1));
    default:
      return 0;
  }
}

void StreamSplitter::Flush(std::vector<ReceivedPiece>& pieces) {
  while (state_ == State::kReplyHeader || state_ == State::kReplyData) {
    RefuseReply();  // a reply cut short by the end of the stream
    TakeReplayed(pieces);
  }
  if (state_ == State::kBlankCr) {  // a blank line ended by its CR alone
    Start(State::kNoise, '\r');
    return Emit(ReceivedPiece::kNoise, pieces);
  }
  if (state_ == State::kLineCr) return Emit(line_kind_, pieces);  // its CR ended it
  if (buffer_.empty()) return;
  // The end of the stream ends the last line: whole to its checksum, it is a sentence.
  const bool whole = state_ == State::kSentence && EndsInItsChecksum(buffer_);
  Emit(whole ? ReceivedPiece::kSentence : ReceivedPiece::kNoise, pieces);
}

void StreamSplitter::TakeReplayed(std::vector<ReceivedPiece>& pieces) {
  while (replay_next_ < replay_.size()) Take(replay_[replay_next_++], pieces);
  replay_.clear();
  replay_next_ = 0;
}

void StreamSplitter::Start(State state, char character) {
  state_ = state;
  buffer_.assign(1, character);
}

void StreamSplitter::Emit(ReceivedPiece::Kind kind, std::vector<ReceivedPiece>& pieces) {
  // A copy fits the piece exactly and leaves the buffer its room for the next one.
  ReceivedPiece& piece = pieces.emplace_back();
  piece.kind = kind;
  piece.bytes = buffer_;
  // A reply frame's last byte is its sum's, whatever its value: a line end after it is owed.
  const bool ended = kind != ReceivedPiece::kReply && !buffer_.empty() && EndsLine(buffer_.back());
  owed_ = ended ? Owed::kNothing : Owed::kLineEnd;
  buffer_.clear();
  state_ = State::kIdle;
}

void StreamSplitter::Take(char character, std::vector<ReceivedPiece>& pieces) {
  switch (state_) {
    case State::kIdle:
      // The line end of a reply or of a line cut at its limit: CR, LF or CR LF.
      if (character == '\n' && owed_ != Owed::kNothing) {
        owed_ = Owed::kNothing;
        return;
      }
      if (character == '\r' && owed_ == Owed::kLineEnd) {
        owed_ = Owed::kLf;
        return;
      }
      owed_ = Owed::kNothing;
      if (StartsSentence(character)) {
        Start(State::kSentence, character);
      } else if (character == '@') {
        Start(State::kReplyHeader, character);
      } else if (character == '\n') {
        // A blank line: noise of its line end alone, so that a reader can count every line.
        Start(State::kNoise, character);
        Emit(ReceivedPiece::kNoise, pieces);
      } else if (character == '\r') {
        state_ = State::kBlankCr;  // a blank line, whichever line end the next byte shows
      } else {
        Start(State::kNoise, character);
      }
      return;
    case State::kSentence:
      return TakeInSentence(character, pieces);
    case State::kLineCr:
      return TakeAfterCr(character, pieces);
    case State::kBlankCr:
      return TakeAfterBlankCr(character, pieces);
    case State::kReplyHeader:
    case State::kReplyData:
      return TakeInReply(character, pieces);
    case State::kNoise:
      return TakeInNoise(character, pieces);
  }
}

void StreamSplitter::TakeInSentence(char character, std::vector<ReceivedPiece>& pieces) {
  if (StartsSentence(character)) {
    Emit(ReceivedPiece::kNoise, pieces);  // its line end was lost: the part so far is cut off
    return Start(State::kSentence, character);
  }
  buffer_ += character;
  if (character == '\n') return Emit(ReceivedPiece::kSentence, pieces);
  if (character == '\r') {
    line_kind_ = ReceivedPiece::kSentence;
    state_ = State::kLineCr;
    return;
  }
  if (!IsPrintable(character)) {
    state_ = State::kNoise;  // the rest of the line goes with it
  } else if (buffer_.size() > limits_.longest_line) {
    Emit(ReceivedPiece::kNoise, pieces);
    state_ = State::kNoise;  // and so does the rest of the line, in pieces of its own
    return;
  }
  // A line at its limit that turned to noise (a control byte) is cut there too.
  if (state_ == State::kNoise && buffer_.size() >= limits_.longest_line) {
    Emit(ReceivedPiece::kNoise, pieces);
    state_ = State::kNoise;
  }
}

void StreamSplitter::TakeInReply(char character, std::vector<ReceivedPiece>& pieces) {
  buffer_ += character;
  if (state_ == State::kReplyHeader) {
    if (buffer_.size() < kReplyHeader) return;
    reply_length_ = static_cast<unsigned char>(buffer_[2]) |
                    static_cast<std::size_t>(static_cast<unsigned char>(buffer_[3])) << 8;
    // The data ends with a two-byte sum: a shorter or an overlong frame is no reply.
    if (reply_length_ < 2 || reply_length_ > limits_.longest_reply)
      RefuseReply();
    else
      state_ = State::kReplyData;
    return;
  }
  if (buffer_.size() == kReplyHeader + reply_length_) FinishReply(pieces);
}

void StreamSplitter::FinishReply(std::vector<ReceivedPiece>& pieces) {
  if (ReplySumHolds(buffer_)) return Emit(ReceivedPiece::kReply, pieces);
  RefuseReply();
}

void StreamSplitter::RefuseReply() {
  // The "@" was noise; what followed it is read again, before anything still to be replayed.
  replay_ = buffer_.substr(1) + replay_.substr(replay_next_);
  replay_next_ = 0;
  Start(State::kNoise, '@');
}

void StreamSplitter::TakeInNoise(char character, std::vector<ReceivedPiece>& pieces) {
  if (StartsSentence(character) || character == '@') {
    // Right after an overlong line's piece the buffer is empty: no empty piece for it.
    if (buffer_.empty())
      state_ = State::kIdle;
    else
      Emit(ReceivedPiece::kNoise, pieces);
    return Take(character, pieces);
  }
  buffer_ += character;
  if (character == '\r') {
    line_kind_ = ReceivedPiece::kNoise;
    state_ = State::kLineCr;
    return;
  }
  if (character == '\n' || buffer_.size() >= limits_.longest_line) {
    Emit(ReceivedPiece::kNoise, pieces);
  }
}

void StreamSplitter::TakeAfterCr(char character, std::vector<ReceivedPiece>& pieces) {
  if (character == '\n') {  // CR LF: one line end, wherever the blocks were cut
    buffer_ += character;
    return Emit(line_kind_, pieces);
  }
  Emit(line_kind_, pieces);  // the CR alone ended the line
  Take(character, pieces);
}

void StreamSplitter::TakeAfterBlankCr(char character, std::vector<ReceivedPiece>& pieces) {
  Start(State::kNoise, character == '\n' ? '\n' : '\r');
  Emit(ReceivedPiece::kNoise, pieces);
  if (character != '\n') Take(character, pieces);
}

}  // namespace tarvo
