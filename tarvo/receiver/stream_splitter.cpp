#include "tarvo/receiver/stream_splitter.h"

#include <utility>

#include "tarvo/receiver/tarvo_port.h"

namespace tarvo {
namespace {

constexpr std::size_t kReplyHeader = 4;  // "@", code, length low, length high

bool StartsSentence(char character) {
  return character == '$' || character == '!';
}

bool EndsLine(char character) {
  return character == '\r' || character == '\n';
}

// What a sentence may carry between its start and its line end.
bool IsPrintable(char character) {
  const auto byte = static_cast<unsigned char>(character);
  return byte >= 0x20 && byte < 0x7F;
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

void StreamSplitter::Feed(const char* data, std::size_t size, std::vector<ReceivedPiece>& pieces) {
  for (std::size_t i = 0; i < size; ++i) {
    Take(data[i], pieces);
    TakeReplayed(pieces);
  }
}

void StreamSplitter::Flush(std::vector<ReceivedPiece>& pieces) {
  while (state_ == State::kReplyHeader || state_ == State::kReplyData) {
    RefuseReply();  // a reply cut short by the end of the stream
    TakeReplayed(pieces);
  }
  if (!buffer_.empty()) Emit(ReceivedPiece::kNoise, pieces);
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
  ReceivedPiece piece;
  piece.kind = kind;
  piece.bytes = std::move(buffer_);
  pieces.push_back(std::move(piece));
  buffer_.clear();
  state_ = State::kIdle;
}

void StreamSplitter::Take(char character, std::vector<ReceivedPiece>& pieces) {
  switch (state_) {
    case State::kIdle:
      if (StartsSentence(character)) {
        Start(State::kSentence, character);
      } else if (character == '@') {
        Start(State::kReplyHeader, character);
      } else if (!EndsLine(character)) {
        Start(State::kNoise, character);  // line ends between pieces belong to none
      }
      return;
    case State::kSentence:
    case State::kSentenceCr:
      return TakeInSentence(character, pieces);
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
  if (state_ == State::kSentenceCr) {
    state_ = State::kNoise;  // a CR not followed by LF
  } else if (character == '\r') {
    state_ = State::kSentenceCr;
  } else if (!IsPrintable(character)) {
    state_ = State::kNoise;  // the rest of the line goes with it
  } else if (buffer_.size() > limits_.longest_line) {
    Emit(ReceivedPiece::kNoise, pieces);
    state_ = State::kNoise;  // and so does the rest of the line, in pieces of its own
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
    Emit(ReceivedPiece::kNoise, pieces);
    return Take(character, pieces);
  }
  buffer_ += character;
  if (character == '\n' || buffer_.size() >= limits_.longest_line) {
    Emit(ReceivedPiece::kNoise, pieces);
  }
}

}  // namespace tarvo
