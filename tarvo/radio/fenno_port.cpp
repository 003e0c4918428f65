/*
 * Builds the radio's binary frames and works through a queue of one-byte command codes. The vBuild
 * methods replace the queue; each nSendCommandArray call then takes codes from its head, and
 * bSendCode turns a code into a text command, a bare frame or a prepared table. Frames and tables
 * leave through bWriteOEM, either raw or wrapped as pass-through text, while text commands go
 * through vSendOrmunString. The caller has to keep calling until the queue is empty, since a call
 * normally sends one code.
 */
#include "tarvo/radio/fenno_port.h"

#include <cstring>
#include <utility>

#include "kolvi/radio_tables.h"
#include "tarvo/platform/format.h"
#include "tarvo/radio/internal/frames.h"
#include "tarvo/serial/open_failure.h"

namespace {

constexpr unsigned char kFrameStart = 0x40;
constexpr unsigned int kMostPayload = 250;

struct Table {
  const unsigned char* bytes;
  unsigned long length;
};

template <std::size_t N>
constexpr Table Of(const unsigned char (&bytes)[N]) {
  // The length comes from the array's type, so it follows any change to the table; a plain pointer
  // would not compile here.
  return Table{bytes, N};
}

// The tables of codes 110 to 152, in code order; code 134 picks its table by the time kind.
constexpr unsigned char kFirstTableCode = 110;
constexpr unsigned char kWriteTimeCode = 134;
// Position is meaning: code 134 is entry 134 - 110 = 24, g_bWrTime. Inserting or moving an entry
// shifts the codes of those after it.
const Table kTables[] = {
    Of(g_bReadCodePlug), Of(g_bRead1),     Of(g_bRead2),     Of(g_bRead3),     Of(g_bRead4),
    Of(g_bRead5),        Of(g_bRead6),     Of(g_bRead7),     Of(g_bRead8),     Of(g_bRead9),
    Of(g_bRead10),       Of(g_bRead11),    Of(g_bRead12),    Of(g_bRead13),    Of(g_bRead14),
    Of(g_bRead15),       Of(g_bRead16),    Of(g_bRead17),    Of(g_bRead18),    Of(g_bRead19),
    Of(g_bRead20),       Of(g_bRead21),    Of(g_bRead22),    Of(g_bRead23),    Of(g_bWrTime),
    Of(g_b2WPow1),       Of(g_b2WPow2),    Of(g_bUntitle1),  Of(g_bUntitle2),  Of(g_bUntitle3),
    Of(g_bUntitle4),     Of(g_bUntitle5),  Of(g_b438Fre1),   Of(g_b438Fre2),   Of(g_bUntitle6),
    Of(g_bUntitle7),     Of(g_bUntitle8),  Of(g_bUntitle9),  Of(g_bUntitle10), Of(g_bUntitle11),
    Of(g_bUntitle12),    Of(g_bUntitle13), Of(g_bUntitle14),
};
constexpr unsigned char kLastTableCode = kFirstTableCode + std::size(kTables) - 1;
// Catches a missing or extra table (43 entries from 110 end at 152), but not two that changed
// places.
static_assert(kLastTableCode == 152);

// The table a code sends, or null.
const Table* TableFor(unsigned char code, unsigned char writeTimeKind) {
  static const Table kPower = Of(g_bReadPowCmd);
  static const Table kFrequency = Of(g_bReadFreCmd);
  static const Table kWriteTimeOther = Of(g_bWrTime_3);
  if (code == 1) return &kPower;
  if (code == 2) return &kFrequency;
  // Has to come before the range test, because 134 also lies within 110 to 152 and would get
  // g_bWrTime whatever the kind.
  if (code == kWriteTimeCode && writeTimeKind != 2) return &kWriteTimeOther;
  if (code >= kFirstTableCode && code <= kLastTableCode) return &kTables[code - kFirstTableCode];
  return nullptr;
}

// The text commands of the queue. "ST" switches the radio's mode; its port value lets the
// command leave the port before the call goes on.
struct TextStep {
  unsigned char code;
  const char* text;
  int port_value;
  bool chains;  // the next entry goes out in the same call
};
constexpr unsigned char kSetModeZeroCode = 31;
constexpr unsigned char kReadHoldingCode = 34;
constexpr TextStep kTextSteps[] = {
    {30, "SI", 0, false},
    {kSetModeZeroCode, "ST,B0", 300, true},
    {32, "ST,B2", 800, true},
    {33, "RH", 0, false},
};

const TextStep* TextStepFor(unsigned char code) {
  for (const TextStep& step : kTextSteps) {
    if (step.code == code) return &step;
  }
  return nullptr;
}

// A programming sequence: its opening code, every table, then its closing codes.
std::vector<unsigned char> Programming(unsigned char opening,
                                       std::initializer_list<unsigned char> closing) {
  // For opening 70 and closing 1, 2, 71 this gives 1 + 43 + 3 = 47 codes.
  std::vector<unsigned char> codes{opening};
  for (int code = kFirstTableCode; code <= kLastTableCode; ++code) {
    codes.push_back(static_cast<unsigned char>(code));
  }
  codes.insert(codes.end(), closing);
  return codes;
}

bool IsBareFrameCode(unsigned char code) {
  return code == 45 || code == 46 || code == 47 || (code >= 70 && code <= 79) || code == 90 ||
         code == 91;
}

}  // namespace

std::string CFennoPort::OpenFailure() const {
  if (m_device.IsOpen()) return "";
  return tarvo::serial::DescribeOpenFailure(strDeviceName(), LastError());
}

void CFennoPort::vSendCommand(unsigned char code, int bXor, unsigned int payloadLength,
                              const unsigned char* payload, int nPortValue,
                              unsigned long dwPortValue) {
  // Done before the limit check and the header, so a null payload with any length still sends a
  // frame whose length bytes say 0.
  if (!payload) payloadLength = 0;
  if (payloadLength > kMostPayload) return;
  // Code 43 without payload gives 40 2B D4 00 00, then BF as its XOR byte. A code and its
  // complement always XOR to FF, so every bare frame ends in BF.
  radio_internal::Frame frame{kFrameStart, code, static_cast<unsigned char>(~code),
                              static_cast<unsigned char>(payloadLength & 0xFF),
                              static_cast<unsigned char>(payloadLength >> 8)};
  if (payloadLength > 0) frame.insert(frame.end(), payload, payload + payloadLength);
  if (bXor) frame.push_back(radio_internal::XorFrom(frame, 0));
  WriteToPortOEM(frame.data(), frame.size(), nPortValue, dwPortValue);
}

void CFennoPort::vSendQueryCmd() {
  vSendCommand(43, 1, 0, nullptr, 0, 0);
}

void CFennoPort::WriteToPortOEM(const unsigned char* data, unsigned long length, int nPortValue,
                                unsigned long dwPortValue) {
  // The result is dropped here; a caller that must know whether the port took everything needs
  // bWriteOEM.
  bWriteOEM(data, length, nPortValue, dwPortValue);
}

bool CFennoPort::bWriteOEM(const unsigned char* data, unsigned long length, int nPortValue,
                           unsigned long dwPortValue) {
  if (!data) return false;
  if (!m_bViaOEM) return WriteToPort(data, length, nPortValue, dwPortValue, 1) == length;
  const std::string text = radio_internal::PassThroughText(data, length);
  // Success is measured against the wrapped text, which is longer than the data it carries.
  return WriteToPort(reinterpret_cast<const unsigned char*>(text.data()), text.size(), nPortValue,
                     dwPortValue, 0) == text.size();
}

void CFennoPort::vSetQueue(std::vector<unsigned char> codes) {
  m_byCmdArray = std::move(codes);
  // Counted from the member, as codes has been moved from. The total then stays put while sending
  // shortens the queue.
  m_nTotalCmd = static_cast<int>(m_byCmdArray.size());
}

void CFennoPort::vBuildWriteCmd() {
  vSetQueue(Programming(70, {1, 2, 71}));
}

void CFennoPort::vBuildWriteFCmd() {
  vSetQueue(Programming(90, {1, 2, 91}));
}

void CFennoPort::vBuildEndWrite() {
  vSetQueue({71});
}

void CFennoPort::vBuildWriteGPSCmd() {
  vSetQueue(Programming(32, {2, 31}));
}

int CFennoPort::nSendCommandArray() {
  // Taken before anything is sent, so 1 means this call sent the last code. A fresh GPS sequence
  // returns 46, sends 32 and 110 together, and leaves 44.
  const int count = static_cast<int>(m_byCmdArray.size());
  if (count == 0) return 0;
  bool chained = false;
  do {
    const unsigned char code = m_byCmdArray.front();
    // Removed before sending, because bSendCode decides on chaining by what is still queued.
    m_byCmdArray.erase(m_byCmdArray.begin());
    chained = bSendCode(code);
  } while (chained);
  return count;
}

bool CFennoPort::bSendCode(unsigned char code) {
  // The current code is already out of the queue, so chaining needs at least two codes waiting;
  // with one left, that one goes out in the next call. This also keeps the caller's loop from
  // taking the front of an empty queue.
  const bool more = m_byCmdArray.size() > 1;
  if (code == kReadHoldingCode) {
    // The three values are read now, not when the code was queued, so later changes still count.
    // Values 1, 0, 2 give "RH,B1,B0,B2".
    vSendOrmunString(platform::Format("RH,B%u,B%u,B%u", m_byRhValue1, m_byRhValue2, m_byRhValue3),
                     0, 0);
    return false;
  }
  if (const TextStep* step = TextStepFor(code)) {
    vSendOrmunString(step->text, step->port_value, 0);
    // The mode switches hurry on to the next entry, unless it is the last one; after "ST,B0"
    // the radio must have the whole command first.
    if (!step->chains || !more) return false;
    if (code == kSetModeZeroCode) bWaitWriteBufferEmpty();
    return true;
  }
  if (IsBareFrameCode(code)) {
    vSendCommand(code, 1, 0, nullptr, 0, 0);
  } else if (const Table* table = TableFor(code, m_byWrTimeKind)) {
    WriteToPortOEM(table->bytes, table->length, 0, 0);
  }
  return false;  // any other code is consumed without a word
}

void CFennoPort::vProcessPasscom2b(const unsigned char* source, PASSCOMB_LOG* record) {
  // The source must have all 112 bytes readable, since no length is passed to check against.
  if (source && record) std::memcpy(record->bytes, source, sizeof record->bytes);
}
