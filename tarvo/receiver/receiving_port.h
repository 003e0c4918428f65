#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/receiver/stream_splitter.h"
#include "tarvo/receiver/tarvo_port.h"

namespace tarvo {

/// The receiver's port as an application uses it: what arrives is cut into sentences, reply
/// frames and noise on the reader thread and handed to the application's thread, and receiver
/// commands go out one at a time, each settled by its reply or by the reply time running out.
/// A reply is credited by the command code it carries, never by its order: only a reply with
/// the waiting command's code settles it. The port times replies itself: the application needs
/// no main window or message pump.
///
///   tarvo::ReceivingPort port;
///   if (!port.Open("/dev/ttyUSB0", 115200)) fail(port.OpenFailure());
///   port.QueueCommand(41);
///   while (auto piece = port.Take(std::chrono::seconds(1))) {
///     if (piece->kind == tarvo::ReceivedPiece::kSentence) decode(piece->Sentence());
///   }
///
/// Call Open, QueueCommand, Take and Close from one application thread. Corrections for the
/// receiver (whole RTCM frames, WriteWholeFrame) may be written from another thread while the
/// port is open: they go out between command frames, never inside one.
class ReceivingPort : public CTarvoPort {
 public:
  /// How long a command waits for its reply before a kNoReply piece settles it.
  static constexpr std::chrono::milliseconds kReplyTime{1500};
  /// How often a port that waits for its device to come back looks for it.
  static constexpr std::chrono::milliseconds kLookInterval{200};
  /// How many pieces wait for Take before the oldest are dropped, unless told otherwise.
  static constexpr std::size_t kDefaultQueueLimit = 4096;
  /// How many of the latest commands left without a reply are remembered, so that a reply that
  /// comes after its reply time is known as theirs (kLateReply).
  static constexpr std::size_t kRememberedNoReplies = 8;

  /// A closed port whose queue holds at most `queue_limit` pieces (at least 1), split with
  /// `limits`.
  explicit ReceivingPort(std::size_t queue_limit = kDefaultQueueLimit,
                         StreamSplitter::Limits limits = {});
  ~ReceivingPort() override;

  /// Opens the device at the bit rate with the receiver's framing: 8 data bits, no parity, one
  /// stop bit, no flow control. False when it cannot; OpenFailure then says why.
  [[nodiscard]] bool Open(const std::string& device, std::uint32_t bit_rate);
  /// Opens with settings of the caller's choosing, for a receiver set up otherwise.
  [[nodiscard]] bool Open(const _DcdTx& settings);
  /// One line naming the device and why the last Open failed.
  std::string OpenFailure() const;
  /// Stops the reader thread and closes the device; commands not yet sent are dropped. What the
  /// splitter held back (a line without its end, bytes after a false reply start) joins the
  /// pieces as sentences or noise, so Take still hands over everything received.
  void Close();

  /// Queues a receiver command and sends it at once when no command is waiting for its reply.
  /// On a port that is not open (its Open failed, or it was closed) and is not waiting for its
  /// device, the command cannot go out: Take answers it at once with kNoReply.
  void QueueCommand(unsigned char code, const std::string& argument = "");
  /// True while a command sent is waiting for its reply.
  bool CommandPending() const { return pending_.has_value(); }

  /// The next piece, waiting up to `wait` for one. A reply with the code of the command waiting
  /// settles it (kReply, command set) and sends the next queued one; so does a reply time that
  /// runs out, reported as kNoReply. A reply to one of the last kRememberedNoReplies commands
  /// reported as kNoReply comes as kLateReply with that command's code, once; any other reply
  /// is kReply with `unsolicited` set and command -1, and settles nothing. Replies carry only a
  /// code: when a command left without a reply is sent again, a late reply to the first settles
  /// the second. Device loss comes once, as kDeviceLost, after everything received before it.
  std::optional<ReceivedPiece> Take(std::chrono::milliseconds wait);

  /// After the device goes away, Take looks for it under the same name every kLookInterval
  /// (sleeping in between, never longer than its wait) and reopens it with the same settings
  /// once it is back, reporting that as kDeviceBack; received pieces follow as before. Commands
  /// queued while the device is away go out once it is back; those not yet sent when it went
  /// away are dropped, as Close drops them. Close or Open ends the waiting. Off by default.
  void ReopenWhenBack(bool reopen) { reopen_when_back_ = reopen; }
  /// True while the device is away and Take looks for it.
  bool WaitingForDevice() const { return away_since_.has_value(); }
  /// How long the device was away before its last return: from the report of its loss to its
  /// reopening.
  std::chrono::steady_clock::duration LastAbsence() const { return last_absence_; }

  /// Pieces dropped, oldest first, because the application did not take them in time: the queue
  /// held its limit of pieces when more arrived. Counted from Open, across the reopenings of
  /// ReopenWhenBack; the reader thread never waits for the application, so that the device's
  /// input never backs up. An application that must not lose a piece unseen reads this after
  /// its Take calls and says when it grows.
  std::size_t Dropped() const;

  void ReadProc(char* data, int length) override;

 protected:
  void OnDeviceLost() override;

 private:
  using Clock = std::chrono::steady_clock;
  struct PendingCommand {
    unsigned char code;
    Clock::time_point deadline;
  };

  /// Open without resetting the count of dropped pieces, to reopen a device that came back.
  [[nodiscard]] bool OpenDevice(const _DcdTx& settings);
  void SendNextCommand();
  /// A kNoReply for the queued command at the head, taken off the queue unsent.
  ReceivedPiece AnswerUnsent();
  /// Credits a reply by its code: settles the command waiting, or marks it late or unsolicited.
  void Credit(ReceivedPiece& reply);
  /// Closes the port after its device went away and, when told to, begins looking for it.
  void LoseDevice();
  /// Looks for the device that went away, no more often than kLookInterval, until `until`;
  /// reopens it and returns kDeviceBack once it is back.
  std::optional<ReceivedPiece> LookForDevice(Clock::time_point until);
  /// Settles the command waiting with the piece and sends the next queued one.
  void Settle(ReceivedPiece& piece);
  /// Reader thread: queues the pieces for the application, dropping the oldest beyond the limit.
  void Deliver(std::vector<ReceivedPiece>& pieces, bool lost);

  /// Reader thread while open; the application's thread once it has stopped.
  StreamSplitter splitter_;
  /// Shared between the reader thread and the application's thread.
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<ReceivedPiece> received_;
  std::size_t queue_limit_;
  std::size_t dropped_ = 0;
  bool lost_ = false;
  /// Application thread only.
  bool loss_reported_ = false;
  std::optional<PendingCommand> pending_;
  std::deque<unsigned char> no_replies_;  ///< codes of the latest commands left without a reply
  std::string device_;
  StreamSplitter::Limits limits_;
  _DcdTx settings_;  ///< as last opened, to reopen the device when it is back
  bool reopen_when_back_ = false;
  std::optional<Clock::time_point> away_since_;  ///< set while looking for the device
  Clock::time_point next_look_{};
  Clock::duration last_absence_{};
};

}  // namespace tarvo
