#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kolvi/my_serial_port.h"
#include "tarvo/platform/read_only_file.h"
#include "tarvo/radio/radio_answer.h"
#include "tarvo/radio/upload_outcome.h"

/// A record the receiver passes on from the radio; copied as an opaque block.
struct PASSCOMB_LOG {
  unsigned char bytes[112];  ///< the record's bytes, as the receiver sent them
};
static_assert(sizeof(PASSCOMB_LOG) == 112);

/// The port of the radio modem built into the receiver.
///
/// Binary frame (vSendCommand), n payload bytes:
///
///     40 <code> <~code> <n low> <n high> <payload> [<XOR of every byte before it>]
/// Text command (vSendOrmunString), two letters and k argument bytes:
///
///     24 24 <L1> <L2> 18 <k> <arguments> <XOR of L1 to the last argument> 0D 0A
/// Firmware block (vUpdateFile), 133 bytes:
///
///     40 <2C or 31> <complement> <offset bits 8-15> <offset bits 0-7> <128 image bytes>
/// With m_bViaOEM set, binary frames, tables and firmware blocks go through the receiver as
/// "SENDHEX COM2 <count> " with the bytes in upper-case hexadecimal and CR LF; text commands
/// always go straight to the port.
class CFennoPort : public CMySerialPort {
 public:
  CFennoPort() = default;
  ~CFennoPort() override = default;

  /// One line naming the device and why bOpenPort could not open it, as the receiver's port
  /// words it: "cannot open /dev/ttyUSB0: no such device". Empty while the port is open.
  std::string OpenFailure() const;

  /// Waits at most timeoutMs for the radio's answer to a command just sent: any bytes count,
  /// except whole NMEA sentences of a receiver sharing the line. Returns at once, with
  /// kDeviceGone, when the device goes away before or during the wait.
  [[nodiscard]] tarvo::RadioAnswer AwaitAnswer(int timeoutMs);
  /// Waits as AwaitAnswer does and judges the answer by Acknowledgement(): only the accepted
  /// answer takes the step; a refusal, other bytes or none fail it.
  [[nodiscard]] tarvo::RadioStepResult AwaitAcknowledgement(int timeoutMs);
  /// Sets the answers by which this port's radio takes or refuses a step (ACK and NAK unless
  /// set otherwise).
  void SetAcknowledgement(tarvo::RadioAcknowledgement acknowledgement);
  /// The answers by which this port's radio takes or refuses a step.
  const tarvo::RadioAcknowledgement& Acknowledgement() const;

  /// Writes one radio frame; payloadLength bytes of payload are copied (none when payload is
  /// null). A frame carries at most 250 payload bytes: a longer payload sends nothing.
  void vSendCommand(unsigned char code, int bXor, unsigned int payloadLength,
                    const unsigned char* payload, int nPortValue, unsigned long dwPortValue);
  /// Writes the radio's query frame (code 43, with its XOR byte).
  void vSendQueryCmd();

  /// @{
  /// Each replaces the queue with a whole programming sequence and sets m_nTotalCmd.
  void vBuildWriteCmd();
  void vBuildWriteFCmd();
  void vBuildEndWrite();
  void vBuildWriteGPSCmd();
  /// @}
  /// Sends the head of the queue (codes 31 and 32 may send the next ones in the same call).
  /// Returns the number of entries the queue held when the call began; 0 when it was empty.
  int nSendCommandArray();

  /// Writes the bytes directly, or through the receiver when m_bViaOEM is set.
  void WriteToPortOEM(const unsigned char* data, unsigned long length, int nPortValue,
                      unsigned long dwPortValue);
  /// Copies 112 bytes from source into the record; a null source leaves it as it was.
  void vProcessPasscom2b(const unsigned char* source, PASSCOMB_LOG* record);

  /// Frames a text command and writes it to the port (never through the receiver). The text
  /// is read up to its first zero byte: a two-letter name, then arguments after a comma or a
  /// blank: B<n> one byte, W<n> two bytes, L<n> four bytes (low byte first), S<rest of text>.
  /// Sends nothing for a text with fewer than two letters, or one whose arguments come to more
  /// than 255 bytes (the frame's length byte can't hold it and a cut command would program
  /// wrong values). LastTextRefusal then says why.
  void vSendOrmunString(std::string text, int nPortValue, unsigned long dwPortValue);
  /// Empty when the last vSendOrmunString framed its text and the port took the whole frame;
  /// otherwise why it did not: "the name needs two letters", "the device is gone", ...
  const std::string& LastTextRefusal() const;

  /// Frames and writes one firmware block: 128 bytes at the given image offset. Type 5 takes
  /// command 49, every other type 44. A null block sends nothing.
  void vUpdateFile(unsigned long offset, const char* block, int firmwareType);
  /// Sends the next 128-byte block of the firmware image of the given type: returns the bytes
  /// sent so far, or 0 when the upload has ended (m_bUpdateDone is then set, whether it ended
  /// well or not: UpdateOutcome tells). A non-zero restart starts again from the top. Each port
  /// runs its own upload. The last block of an image that is not whole blocks is padded with
  /// FF, the erased state of flash.
  unsigned long dwUpdateFileCmd(int firmwareType, int restart);
  /// How the last upload ended: complete, or why it failed.
  tarvo::UploadOutcome UpdateOutcome() const;
  /// Uploads the whole firmware image of the type, each block sent by dwUpdateFileCmd and
  /// acknowledged by the radio (AwaitAcknowledgement) before the next goes out. A block that is
  /// refused or not answered is sent again, up to settings.attempts_per_block sends; then the
  /// upload fails as kNotAccepted with the block's number. Complete only when the radio
  /// accepted every block, the padded last one included.
  [[nodiscard]] tarvo::UploadReport UploadFirmware(int firmwareType,
                                                   const tarvo::UploadSettings& settings);

  unsigned char m_byRhValue1 = 0;  ///< first argument of the read-holding command (RH)
  unsigned char m_byRhValue2 = 0;  ///< second argument of the read-holding command (RH)
  unsigned char m_byRhValue3 = 0;  ///< third argument of the read-holding command (RH)
  /// The codes still to send of the query or programming sequence, next first.
  std::vector<unsigned char> m_byCmdArray;
  int m_nTotalCmd = 0;               ///< how many codes the sequence had when it was queued
  unsigned char m_byWrTimeKind = 2;  ///< 2: code 134 sends g_bWrTime, else g_bWrTime_3
  /// Set: commands go through the receiver's OEM pass-through instead of the port itself.
  int m_bViaOEM = 0;
  unsigned char m_bUpdateDone = 0;  ///< set when the last firmware upload has ended

 private:
  /// The writes of WriteToPortOEM: true when the port took every byte.
  bool bWriteOEM(const unsigned char* data, unsigned long length, int nPortValue,
                 unsigned long dwPortValue);
  bool bSendFirmwareBlock(unsigned long offset, const char* block, int firmwareType);
  /// Takes the image of the type as the one to send; the length stays 0 when there is none.
  void vLoadImage(int type);
  /// Copies count bytes of the image at the upload's offset; false when the file failed.
  [[nodiscard]] bool bCopyImage(unsigned char* block, std::uint32_t count);
  void vEndUpload(tarvo::UploadOutcome outcome);
  void vSetQueue(std::vector<unsigned char> codes);
  /// Acts on one code; true when the next entry is to be sent in the same call.
  [[nodiscard]] bool bSendCode(unsigned char code);

  std::string m_strTextRefusal;
  tarvo::RadioAcknowledgement m_acknowledgement;

  /// The firmware upload of this port.
  tarvo::UploadOutcome m_updateOutcome = tarvo::UploadOutcome::kNotStarted;
  std::uint32_t m_dwUpdateOffset = 0;
  std::uint32_t m_dwUpdateLength = 0;
  const unsigned char* m_pUpdateImage = nullptr;  ///< a resource's own bytes, never copied
  platform::ReadOnlyFile m_fileFirmware;          ///< or the image file beside the program
  /// The last firmware block written, framed, to be sent again when the radio refuses it.
  std::vector<unsigned char> m_lastBlockFrame;
  unsigned long m_dwBlocksWritten = 0;  ///< firmware blocks written since the port was made
};
