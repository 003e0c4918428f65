/*
 * Cuts a byte stream that mixes "$" text sentences and "@" binary replies into pieces, one byte at
 * a time. State, buffer and reply length last between calls to Feed, so a piece may be split
 * across blocks anywhere. Finished sentences, framing errors and finished replies all bring the
 * state back to idle.
 */
#include "tools/tarvo/line_assembler.h"

namespace tarvo::tool {

void LineAssembler::Feed(const unsigned char* data, std::size_t size, std::vector<Piece>& pieces) {
  for (std::size_t i = 0; i < size; ++i) Take(data[i], pieces);
}

void LineAssembler::Fail(std::vector<Piece>& pieces) {
  pieces.push_back({Piece::kFramingError, std::move(buffer_)});
  buffer_.clear();
  state_ = State::kIdle;
}

// The buffer is moved out and the state reset first, because the replay below runs through the
// same members.
void LineAssembler::FinishReply(std::vector<Piece>& pieces, bool plausible) {
  std::string reply = std::move(buffer_);
  buffer_.clear();
  state_ = State::kIdle;
  if (plausible && (!reply_check_ || reply_check_(reply))) {
    pieces.push_back({Piece::kReply, std::move(reply)});
    return;
  }
  ++ignored_;  // the "@" was noise
  // Replays the rest, since a real sentence or reply may begin inside it. Starting at 1 skips the
  // "@", which would only begin the same reply again; each nested replay is shorter, so this ends.
  for (std::size_t i = 1; i < reply.size(); ++i) Take(static_cast<unsigned char>(reply[i]), pieces);
}

void LineAssembler::Take(unsigned char byte, std::vector<Piece>& pieces) {
  const char character = static_cast<char>(byte);
  switch (state_) {
    case State::kIdle:
      if (character == '$') {
        buffer_.assign(1, character);
        state_ = State::kSentence;
      } else if (character == '@') {
        buffer_.assign(1, character);
        state_ = State::kReplyHeader;
      } else if (character != '\r' && character != '\n') {
        ++ignored_;
      }
      return;

    case State::kSentence:
      if (character == '\r' || character == '\n') {
        // CR LF, a lone LF or a lone CR all end the line; the LF after a CR then finds the
        // assembler idle and is dropped.
        pieces.push_back({Piece::kSentence, std::move(buffer_)});
        buffer_.clear();
        state_ = State::kIdle;
      } else if (character == '$') {
        // Fail empties the buffer and goes idle, so the new sentence can only be started after it.
        Fail(pieces);  // a sentence cut short by the next one
        buffer_.assign(1, character);
        state_ = State::kSentence;
      } else if (byte < 0x20 || byte >= 0x7F) {
        buffer_ += character;
        Fail(pieces);
      } else if (buffer_.size() >= kLongestSentence) {
        buffer_ += character;
        Fail(pieces);
      } else {
        buffer_ += character;
      }
      return;

    case State::kReplyHeader:
      buffer_ += character;
      if (buffer_.size() == 4) {
        // Low byte first: 0x05 then 0x01 give 0x0105, or 261 bytes still to come after these four.
        reply_length_ = static_cast<unsigned char>(buffer_[2]) |
                        static_cast<std::size_t>(static_cast<unsigned char>(buffer_[3])) << 8;
        // Refused before any data is collected, or a stray "@" could hold back up to 65535 bytes.
        if (reply_length_ > kLongestReply) return FinishReply(pieces, false);
        state_ = State::kReplyData;
        // An empty reply must end here: the next state tests the size after adding a byte, when it
        // would already be 5 and not 4.
        if (reply_length_ == 0) FinishReply(pieces, true);
      }
      return;

    case State::kReplyData:
      buffer_ += character;
      if (buffer_.size() == 4 + reply_length_) FinishReply(pieces, true);
      return;
  }
}

}  // namespace tarvo::tool
