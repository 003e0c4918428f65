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

int ImageIdOf(int type) {
  return type >= 0 && type < static_cast<int>(std::size(kImageIds)) ? kImageIds[type] : 0;
}

// The upload, shared by every radio port of the process: one runs at a time.
std::uint32_t s_dwUpdateOffset = 0;
std::uint32_t s_dwUpdateLength = 0;
const unsigned char* s_pUpdateImage = nullptr;  // the resource's own bytes, never copied
platform::ReadOnlyFile s_fileFirmware;          // closed when the library is unloaded

std::string FirmwareFilePath() {
  const std::string program = platform::ExecutablePath();
  if (program.empty()) return "";
  return platform::JoinPath(strGetPath(program.c_str()), kFirmwareFile);
}

// Takes the image of the type as the one to send; its length stays 0 when there is none.
void LoadImage(int type) {
  s_pUpdateImage = nullptr;
  s_dwUpdateLength = 0;
  s_fileFirmware.Close();
  if (type == kFileType) {
    const std::string path = FirmwareFilePath();
    if (path.empty() || !s_fileFirmware.Open(path) || !s_fileFirmware.SeekToStart()) return;
    const std::int64_t length = s_fileFirmware.Length();
    if (length < 0 || length > UINT32_MAX) return s_fileFirmware.Close();
    s_dwUpdateLength = static_cast<std::uint32_t>(length);
    return;
  }
  const int id = ImageIdOf(type);
  const platform::Resource* image = id ? platform::FindResource(kResourceType, id) : nullptr;
  if (!image || !image->data) return;
  s_pUpdateImage = image->data;
  s_dwUpdateLength = static_cast<std::uint32_t>(std::min<std::size_t>(image->size, UINT32_MAX));
}

// Reads exactly count bytes of the file image; false on a read error or an early end (the
// file shrank since its length was taken).
bool ReadFromFile(unsigned char* block, std::uint32_t count) {
  return s_fileFirmware.IsOpen() && s_fileFirmware.Read(block, count) == static_cast<long>(count);
}

}  // namespace

void CFennoPort::vUpdateFile(unsigned long offset, const char* block, int firmwareType) {
  if (!block) return;
  const unsigned char command =
      firmwareType == kSmallImageType ? kSmallImageCommand : kImageCommand;
  // The offset goes high byte first, and only its low 16 bits.
  radio_internal::Frame frame{0x40, command, static_cast<unsigned char>(~command),
                              static_cast<unsigned char>((offset >> 8) & 0xFF),
                              static_cast<unsigned char>(offset & 0xFF)};
  frame.insert(frame.end(), block, block + kBlockSize);
  WriteToPortOEM(frame.data(), frame.size(), 0, 0);
}

unsigned long CFennoPort::dwUpdateFileCmd(int firmwareType, int restart) {
  if (restart) {
    s_dwUpdateOffset = 0;
    m_bUpdateDone = 0;
  }
  if (m_bUpdateDone) {
    s_dwUpdateOffset = 0;
    return 0;
  }
  if (s_dwUpdateOffset == 0) LoadImage(firmwareType);

  unsigned char block[kBlockSize];
  const char* bytes = reinterpret_cast<const char*>(block);
  const std::uint32_t remaining =
      s_dwUpdateLength > s_dwUpdateOffset ? s_dwUpdateLength - s_dwUpdateOffset : 0;
  bool ended = remaining < kBlockSize;
  if (!ended && s_pUpdateImage) {
    vUpdateFile(s_dwUpdateOffset, reinterpret_cast<const char*>(s_pUpdateImage + s_dwUpdateOffset),
                firmwareType);
  } else if (!ended && ReadFromFile(block, kBlockSize)) {
    vUpdateFile(s_dwUpdateOffset, bytes, 0);  // file blocks always take the common command
  } else if (!ended) {
    ended = true;  // the file failed or shrank: stop rather than send stale bytes
  } else if (remaining > 0 && s_fileFirmware.IsOpen()) {
    // The last, short block of a file image; a resource image is whole blocks.
    std::fill(std::begin(block), std::end(block), kPadding);
    if (ReadFromFile(block, remaining)) vUpdateFile(s_dwUpdateOffset, bytes, 0);
  }
  if (ended) {
    s_fileFirmware.Close();
    s_pUpdateImage = nullptr;
    s_dwUpdateOffset = 0;
    s_dwUpdateLength = 0;
    m_bUpdateDone = 1;
    return 0;
  }
  s_dwUpdateOffset += kBlockSize;
  return s_dwUpdateOffset;
}
