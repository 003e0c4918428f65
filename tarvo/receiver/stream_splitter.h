#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo {

/// One piece of what a receiver sends.
struct ReceivedPiece {
  /// What the piece is.
  enum Kind {
    kSentence,    ///< an NMEA sentence, "$" or "!" to its line end
    kReply,       ///< a reply frame to a receiver command: "@", code, length, data with its sum
    kNoise,       ///< bytes that formed neither: a line cut short, binary bytes, an overlong line
    kNoReply,     ///< no reply in the reply time, or none can come: the port was not open
    kDeviceLost,  ///< the device went away; nothing more arrives (receiving port only)
    kDeviceBack,  ///< the device that went away is open again (receiving port, ReopenWhenBack)
    /// A reply frame to a command that was already reported as kNoReply: it came after its
    /// reply time and settles nothing (receiving port only).
    kLateReply,
  };
  Kind kind = kNoise;  ///< what the piece is
  /// Exactly the bytes received: a sentence with the line end it came with (none for a last
  /// sentence the end of the stream cut off after its checksum), a whole reply frame
  /// (without the CR LF a receiver may send after it), the noise as it came. Empty for kNoReply,
  /// kDeviceLost and kDeviceBack.
  std::string bytes;
  /// When the receiving port got the piece; a splitter used alone leaves it unset.
  std::chrono::system_clock::time_point arrival{};
  /// kReply and kNoReply: the code of the receiver command the piece settles; kLateReply: the
  /// code of the command it answers. -1 for a reply no command asked for, and for other kinds.
  int command = -1;
  /// kReply from a receiving port: true when no command asked for the reply, neither the one
  /// waiting (its code is another) nor one recently left without a reply; command is then -1.
  /// A splitter used alone credits no reply to a command and leaves this false.
  bool unsolicited = false;

  /// A sentence ended by CR LF whichever line end it came with, as the dispatcher takes it.
  std::string Sentence() const;
  /// kReply and kLateReply: the command code the frame carries, its second byte. -1 for other
  /// kinds and for a piece too short to be a frame.
  int ReplyCode() const;
};

/// Cuts a receiver's byte stream into sentences, reply frames and noise, whatever blocks the
/// reader happens to deliver. A line ends at CR LF, at a lone LF or at a lone CR; a CR is known
/// to be alone only when the next byte comes (or the stream ends), so a line ended by a lone CR
/// is handed over with that next byte, and a CR LF split between two blocks is still one line
/// end. Where its line end was lost
/// the next "$" or "!" starts a new sentence and the part cut off is noise, never glued to it.
/// A reply frame is taken when its sum holds; otherwise its "@" is noise and the bytes after it
/// are read again, so no sentence a false "@" seemed to swallow is lost. Every byte lands in
/// one piece, but for the line end after a reply frame or a piece cut at the line limit; a blank
/// line is a noise piece of its LF (its CR, if any, dropped), or of its CR when that ends it
/// alone; an overlong line is cut into noise
/// pieces of at most the line limit and two bytes, so memory stays bounded whatever arrives.
class StreamSplitter {
 public:
  /// The most one piece may hold, so that memory stays bounded.
  struct Limits {
    std::size_t longest_line = 512;    ///< NMEA allows 82 characters; proprietary lines run longer
    std::size_t longest_reply = 1024;  ///< data bytes a reply frame may announce
  };

  StreamSplitter() : StreamSplitter(Limits{}) {}
  /// A splitter that cuts lines and replies longer than `limits` into noise.
  explicit StreamSplitter(Limits limits) : limits_(limits) {}

  /// Takes the next bytes of the stream and appends the pieces they complete.
  void Feed(const char* data, std::size_t size, std::vector<ReceivedPiece>& pieces);
  /// Ends the stream, when the device goes away or the input ends: a false reply start comes
  /// out as noise and the sentences it held back as sentences; the last line, when the end came
  /// before its line end, is a sentence if whole to its checksum and noise if cut short.
  void Flush(std::vector<ReceivedPiece>& pieces);

 private:
  enum class State {
    kIdle,
    kSentence,
    kLineCr,   ///< a sentence or noise line ended by a CR: an LF next joins its line end
    kBlankCr,  ///< a CR where a line would start: a blank line, or the first half of a CR LF
    kReplyHeader,
    kReplyData,
    kNoise
  };
  /// What is owed after a piece that ended without its line end.
  enum class Owed { kNothing, kLineEnd, kLf };

  /// How many of the next bytes only lengthen the piece in hand, changing no state.
  std::size_t PlainRun(const char* data, std::size_t size) const;
  void Take(char character, std::vector<ReceivedPiece>& pieces);
  void Start(State state, char character);
  void Emit(ReceivedPiece::Kind kind, std::vector<ReceivedPiece>& pieces);
  void TakeInSentence(char character, std::vector<ReceivedPiece>& pieces);
  void TakeInReply(char character, std::vector<ReceivedPiece>& pieces);
  void TakeInNoise(char character, std::vector<ReceivedPiece>& pieces);
  void TakeAfterCr(char character, std::vector<ReceivedPiece>& pieces);
  void TakeAfterBlankCr(char character, std::vector<ReceivedPiece>& pieces);
  void FinishReply(std::vector<ReceivedPiece>& pieces);
  void RefuseReply();
  void TakeReplayed(std::vector<ReceivedPiece>& pieces);

  Limits limits_;
  State state_ = State::kIdle;
  std::string buffer_;
  // After a piece that ended without its line end (a reply frame, a line cut at the limit), a
  // line end next belongs to it and is no blank line: a CR, an LF or a CR LF.
  Owed owed_ = Owed::kNothing;
  // Whether the line in kLineCr is a sentence or noise.
  ReceivedPiece::Kind line_kind_ = ReceivedPiece::kNoise;
  std::size_t reply_length_ = 0;
  /// Bytes a refused reply gives back to be read again, and how many of them have been.
  std::string replay_;
  std::size_t replay_next_ = 0;
};

}  // namespace tarvo
