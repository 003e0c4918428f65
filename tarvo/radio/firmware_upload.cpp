/*
 * Sends a firmware image to the radio in 128-byte blocks, taken either from an embedded resource
 * or, for type 14, from a file whose path is built from the executable's. dwUpdateFileCmd is a
 * resumable step: a call writes at most one block and returns the next offset, or 0 once the
 * upload has ended. UploadFirmware drives it, waiting for the radio's answer after each block and
 * resending the kept frame when the answer is not an acceptance. The two meet in shared members:
 * the block counter tells whether a call wrote something, and the outcome and done flag tell why
 * it stopped.
 */
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "kolvi/path.h"
#include "tarvo/platform/paths.h"
#include "tarvo/platform/read_only_file.h"
#include "tarvo/platform/resources.h"
#include "tarvo/radio/fenno_port.h"
#include "tarvo/radio/internal/frames.h"

namespace {

constexpr std::uint32_t kBlockSize = 128;
constexpr int kFileType = 14;
constexpr int kSmallImageType = 5;  // the one type programmed with its own command
constexpr unsigned char kSmallImageCommand = 49;
constexpr unsigned char kImageCommand = 44;
constexpr std::string_view kResourceType = "IDR_RADF";
constexpr char kFirmwareFile[] = "RadioFirm.bin";
// The erased state of flash: padding after the end of a file image programs nothing.
constexpr unsigned char kPadding = 0xFF;

// The resource id of each firmware type's image; 0: the type has none (14 is the file).
constexpr int kImageIds[] = {1000, 1001, 1001, 0,    1002, 1003, 1005, 1006, 1011,
                             1007, 1012, 1009, 1008, 1010, 0,    1018, 1020, 1019,
                             1013, 1014, 1016, 1015, 1017, 0,    1021, 1022};

// The type is the index into the table: type 0 gives 1000 and type 25, the last, gives 1022. Types
// outside 0 to 25 give 0, the same as a type without an image.
int ImageIdOf(int type) {
  return type >= 0 && type < static_cast<int>(std::size(kImageIds)) ? kImageIds[type] : 0;
}

// Empty when the executable's path is unknown, which vLoadImage treats like a file that cannot be
// opened.
std::string FirmwareFilePath() {
  const std::string program = platform::ExecutablePath();
  if (program.empty()) return "";
  return platform::JoinPath(strGetPath(program.c_str()), kFirmwareFile);
}

}  // namespace

namespace tarvo {

const char* UploadOutcomeText(UploadOutcome outcome) {
  switch (outcome) {
    case UploadOutcome::kNotStarted:
      return "not started";
    case UploadOutcome::kRunning:
      return "running";
    case UploadOutcome::kComplete:
      return "complete";
    case UploadOutcome::kNoImage:
      return "no image for the type";
    case UploadOutcome::kReadFailed:
      return "the image file could not be read";
    case UploadOutcome::kNotWritten:
      return "the port did not take a block";
    case UploadOutcome::kStopped:
      return "stopped before the end";
    case UploadOutcome::kNotAccepted:
      return "the radio did not accept a block";
  }
  // Reached only by a value outside the enumeration, since every enumerator returns above.
  return "unknown";
}

}  // namespace tarvo

void CFennoPort::vUpdateFile(unsigned long offset, const char* block, int firmwareType) {
  bSendFirmwareBlock(offset, block, firmwareType);
}

// The caller must supply a full 128 bytes, whatever part of them is image. Offset 384 (0x0180),
// the fourth block, goes out as 0x01, 0x80 after the command and its complement.
bool CFennoPort::bSendFirmwareBlock(unsigned long offset, const char* block, int firmwareType) {
  if (!block) return false;
  const unsigned char command =
      firmwareType == kSmallImageType ? kSmallImageCommand : kImageCommand;
  // The offset goes high byte first, and only its low 16 bits.
  radio_internal::Frame frame{0x40, command, static_cast<unsigned char>(~command),
                              static_cast<unsigned char>((offset >> 8) & 0xFF),
                              static_cast<unsigned char>(offset & 0xFF)};
  frame.insert(frame.end(), block, block + kBlockSize);
  if (!bWriteOEM(frame.data(), frame.size(), 0, 0)) return false;
  // Kept only after the port took the write: UploadFirmware resends this frame, and reads a change
  // of the counter as "a block is waiting for its answer".
  m_lastBlockFrame = std::move(frame);
  ++m_dwBlocksWritten;
  return true;
}

// Reports failure through the length alone: it is zeroed first and set only when a source is
// ready, so the caller tests for 0. A non-null image pointer means a resource; otherwise the
// blocks come from the open file.
void CFennoPort::vLoadImage(int type) {
  m_pUpdateImage = nullptr;
  m_dwUpdateLength = 0;
  m_fileFirmware.Close();
  if (type == kFileType) {
    const std::string path = FirmwareFilePath();
    if (path.empty() || !m_fileFirmware.Open(path) || !m_fileFirmware.SeekToStart()) return;
    const std::int64_t length = m_fileFirmware.Length();
    // The length member has 32 bits, so a longer file is refused instead of being cut to a wrong
    // length.
    if (length < 0 || length > UINT32_MAX) return m_fileFirmware.Close();
    m_dwUpdateLength = static_cast<std::uint32_t>(length);
    return;
  }
  const int id = ImageIdOf(type);
  const platform::Resource* image = id ? platform::FindResource(kResourceType, id) : nullptr;
  if (!image || !image->data) return;
  m_pUpdateImage = image->data;
  m_dwUpdateLength = static_cast<std::uint32_t>(std::min<std::size_t>(image->size, UINT32_MAX));
}

// The caller keeps count within what remains of the image; the resource branch does not check it
// again.
bool CFennoPort::bCopyImage(unsigned char* block, std::uint32_t count) {
  if (m_pUpdateImage) {
    std::copy_n(m_pUpdateImage + m_dwUpdateOffset, count, block);
    return true;
  }
  // Exactly count bytes, or the file shrank since its length was taken.
  return m_fileFirmware.IsOpen() && m_fileFirmware.Read(block, count) == static_cast<long>(count);
}

// Every end of an upload passes through here. The done flag makes later calls return 0 until a
// restart, and the cleared image pointer leaves no source behind for the next load.
void CFennoPort::vEndUpload(tarvo::UploadOutcome outcome) {
  m_fileFirmware.Close();
  m_pUpdateImage = nullptr;
  m_dwUpdateOffset = 0;
  m_updateOutcome = outcome;  // the length stays: UploadFirmware counts the last block by it
  m_bUpdateDone = 1;
}

unsigned long CFennoPort::dwUpdateFileCmd(int firmwareType, int restart) {
  using tarvo::UploadOutcome;
  // Setting the outcome back to not started is what makes the code below load the image again,
  // even in the middle of a running upload.
  if (restart) {
    m_dwUpdateOffset = 0;
    m_bUpdateDone = 0;
    m_updateOutcome = UploadOutcome::kNotStarted;
  }
  if (m_bUpdateDone) {
    // A caller that set the flag itself stopped the upload.
    if (m_updateOutcome == UploadOutcome::kRunning) vEndUpload(UploadOutcome::kStopped);
    return 0;
  }
  // First call of an upload: the image is loaded once, and later calls continue from the stored
  // offset.
  if (m_updateOutcome != UploadOutcome::kRunning) {
    m_dwUpdateOffset = 0;
    vLoadImage(firmwareType);
    if (m_dwUpdateLength == 0) {
      vEndUpload(UploadOutcome::kNoImage);
      return 0;
    }
    m_updateOutcome = UploadOutcome::kRunning;
  }
  const std::uint32_t remaining =
      m_dwUpdateLength > m_dwUpdateOffset ? m_dwUpdateLength - m_dwUpdateOffset : 0;
  if (remaining == 0) {
    vEndUpload(UploadOutcome::kComplete);
    return 0;
  }
  // A short last block is padded; a file that fails or shrinks stops the upload rather than
  // send stale bytes.
  unsigned char block[kBlockSize];
  // An image of 300 bytes goes out as 128, 128 and 44 bytes, the last with 84 bytes of padding;
  // the calls return 128, 256 and 0.
  const std::uint32_t count = std::min(remaining, kBlockSize);
  std::fill(std::begin(block), std::end(block), kPadding);
  if (!bCopyImage(block, count)) {
    vEndUpload(UploadOutcome::kReadFailed);
    return 0;
  }
  // File blocks always take the common command.
  const int commandType = m_pUpdateImage ? firmwareType : 0;
  if (!bSendFirmwareBlock(m_dwUpdateOffset, reinterpret_cast<const char*>(block), commandType)) {
    vEndUpload(UploadOutcome::kNotWritten);
    return 0;
  }
  // A short block can only be the last. An image that is an exact multiple of 128 ends one call
  // later instead, when nothing remains and no block is written.
  if (count < kBlockSize) {
    vEndUpload(UploadOutcome::kComplete);
    return 0;
  }
  m_dwUpdateOffset += kBlockSize;
  return m_dwUpdateOffset;
}

tarvo::UploadOutcome CFennoPort::UpdateOutcome() const {
  return m_updateOutcome;
}

tarvo::UploadReport CFennoPort::UploadFirmware(int firmwareType,
                                               const tarvo::UploadSettings& settings) {
  using tarvo::RadioVerdict;
  using tarvo::UploadOutcome;
  tarvo::UploadReport report;
  const int attempts = std::max(settings.attempts_per_block, 1);
  // Taken before the first call, so that a first block shows as a change and a missing image
  // leaves the loop unentered.
  unsigned long written = m_dwBlocksWritten;
  unsigned long sent = dwUpdateFileCmd(firmwareType, 1);
  // Each call that wrote a block waits for its answer; the last, padded block is written by
  // the call that ends the upload, and is waited for all the same.
  while (m_dwBlocksWritten != written) {
    written = m_dwBlocksWritten;
    tarvo::RadioStepResult answer = AwaitAcknowledgement(settings.answer_timeout_ms);
    // Counting starts at 1 because the first send is already an attempt: a setting of 3 allows two
    // resends.
    for (int attempt = 1; answer.verdict != RadioVerdict::kAccepted && attempt < attempts;
         ++attempt) {
      if (answer.verdict == RadioVerdict::kDeviceGone ||
          answer.verdict == RadioVerdict::kPortClosed)
        break;
      // Written directly, not through bSendFirmwareBlock, so the counter stays put; a resend that
      // moved it would look like a further block to the outer loop.
      if (!bWriteOEM(m_lastBlockFrame.data(), m_lastBlockFrame.size(), 0, 0)) break;
      answer = AwaitAcknowledgement(settings.answer_timeout_ms);
    }
    // Derived from the accepted bytes because the offset has already moved on, or was reset to 0
    // if this was the last block.
    const unsigned long block = report.accepted_bytes / kBlockSize;
    if (answer.verdict != RadioVerdict::kAccepted) {
      const bool gone = answer.verdict == RadioVerdict::kDeviceGone ||
                        answer.verdict == RadioVerdict::kPortClosed || m_bDeviceLost;
      // This may replace a kComplete set when the short last block was written: written is not yet
      // accepted.
      vEndUpload(gone ? UploadOutcome::kNotWritten : UploadOutcome::kNotAccepted);
      report.failed_block = block;
      report.last_answer = std::move(answer);
      report.outcome = m_updateOutcome;
      return report;
    }
    // The returned offset equals the bytes sent so far. A return of 0 after a written block means
    // the padded last one, so the image length is used and padding is not counted.
    report.accepted_bytes = sent != 0 ? sent : m_dwUpdateLength;
    if (settings.progress) settings.progress(report.accepted_bytes);
    if (sent == 0) break;
    sent = dwUpdateFileCmd(firmwareType, 0);
  }
  // Covers an end without an unanswered block: a read failure after 256 accepted bytes gives block
  // 2, and a type without an image gives 0.
  if (m_updateOutcome != UploadOutcome::kComplete)
    report.failed_block = report.accepted_bytes / kBlockSize;
  report.outcome = m_updateOutcome;
  return report;
}
