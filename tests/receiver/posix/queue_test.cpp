/*
 * Checks how a port turns queued commands into frames on the line. Requests append a code to
 * m_byCmdQueue and an argument text to m_strArgQueue, and the two are paired by position.
 * SendCommandArray takes one pair per call and writes it as a frame, or sends the baud-rate switch
 * when nothing is queued. Sent() is expected to hand over only what was written since its previous
 * call. The last test covers the transfer file, which a port deletes at both ends of its life.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "receiver/support/port_fixture.h"
#include "tarvo/platform/files.h"

namespace {

using test_support::Bytes;
using test_support::Timers;
using QueueTest = test_support::PortTest;

// Command 31 (0x1F) with the payload 96 and 0x45, the letter E. The length 2 is stored low byte
// first, and 0x98 is the XOR of the seven bytes before it.
const Bytes kSwitch96 = {0x40, 0x1F, 0xE0, 0x02, 0x00, 0x60, 0x45, 0x98, 0x0D, 0x0A};

// The command code and payload of each frame in bytes.
std::vector<Bytes> Frames(const Bytes& bytes) {
  std::vector<Bytes> frames;
  std::size_t at = 0;
  // A frame is its payload plus 8 bytes: five in front, then the XOR, CR and LF. A tail shorter
  // than that is ignored.
  while (at + 8 <= bytes.size()) {
    const std::size_t length = bytes[at + 3] + bytes[at + 4] * 256u;
    Bytes frame = {bytes[at + 1]};
    frame.insert(frame.end(), bytes.begin() + at + 5, bytes.begin() + at + 5 + length);
    frames.push_back(frame);
    at += length + 8;
  }
  return frames;
}

TEST_F(QueueTest, EmptyQueueSendsTheSwitchTo96) {
  port.SendCommandArray();
  EXPECT_EQ(Sent(), kSwitch96);
  EXPECT_EQ(port.m_strBaudCmd, "C96 AE");
}

TEST_F(QueueTest, ReadDirSendsFourCommandsInOrderThenTheSwitch) {
  port.SendReadDir();
  EXPECT_EQ(port.m_byCmdQueue, (std::vector<unsigned char>{28, 24, 27, 11}));
  // The argument text "c33" goes out as the single byte 33, and an empty text as no payload.
  EXPECT_EQ(port.m_strArgQueue, (std::vector<std::string>{"c33", "", "", ""}));
  // Four calls drain the queue, one entry each; the fifth finds it empty and so sends the switch.
  for (int i = 0; i < 5; ++i) port.SendCommandArray();
  EXPECT_EQ(Frames(Sent()), (std::vector<Bytes>{{28, 33}, {24}, {27}, {11}, {31, 96, 0x45}}));
  EXPECT_TRUE(port.m_byCmdQueue.empty());
  EXPECT_TRUE(port.m_strArgQueue.empty());
}

TEST_F(QueueTest, RequestMethodsQueueTheirCommands) {
  port.SendCloseGPS();
  port.SendDirect(7);
  port.SendDirect(0);
  port.vGetFlashInfo();
  port.vGetGPSInfo();
  port.vSendGetGPS();
  port.vSendSetGPS(5, 1);
  // 200 and 255 do not fit a signed char, so this call shows that such values still go out as one
  // unchanged byte each.
  port.vSendSetGPS(200, 255);
  EXPECT_EQ(port.m_byCmdQueue, (std::vector<unsigned char>{21, 22, 22, 15, 41, 30, 30, 30}));
  EXPECT_EQ(port.m_strArgQueue,
            (std::vector<std::string>{"", "C1", "C0", "", "", "", "C5 C1", "C200 C255"}));
  for (int i = 0; i < 8; ++i) port.SendCommandArray();
  EXPECT_EQ(
      Frames(Sent()),
      (std::vector<Bytes>{{21}, {22, 1}, {22, 0}, {15}, {41}, {30}, {30, 5, 1}, {30, 200, 255}}));
}

TEST_F(QueueTest, BrokenQueueIsEmptiedWithoutSending) {
  port.SendReadDir();
  port.m_strArgQueue.pop_back();  // the application broke the pairing
  // Four codes now face three arguments, so no pair can be relied on and the call clears both
  // queues.
  port.SendCommandArray();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(port.m_byCmdQueue.empty());
  EXPECT_TRUE(port.m_strArgQueue.empty());
  port.SendCommandArray();
  EXPECT_EQ(Sent(), kSwitch96);
}

TEST_F(QueueTest, RemoveAllEmptiesBoth) {
  port.SendReadDir();
  port.vRemoveAllCmd();
  EXPECT_TRUE(port.m_byCmdQueue.empty());
  EXPECT_TRUE(port.m_strArgQueue.empty());
}

TEST_F(QueueTest, ClosedConnectionStillTakesTheEntry) {
  port.vGetFlashInfo();
  port.CloseConnection();
  port.SendCommandArray();
  EXPECT_TRUE(port.m_byCmdQueue.empty());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(QueueTest, SwitchSentAtOnceOrDeferredToTimer5) {
  struct Row {
    unsigned char rate;
    unsigned char sent_rate;
    const char* now;
    const char* deferred;
  };
  // 11, 19, 38, 57 and 96 are kept, while 12 and 0 fall back to 96. The text ends in AS for a
  // deferred switch and in AE for one sent at once.
  for (const Row& row : {Row{11, 11, "C11 AE", "C11 AS"}, Row{19, 19, "C19 AE", "C19 AS"},
                         Row{38, 38, "C38 AE", "C38 AS"}, Row{57, 57, "C57 AE", "C57 AS"},
                         Row{96, 96, "C96 AE", "C96 AS"}, Row{12, 96, "C96 AE", "C96 AS"},
                         Row{0, 96, "C96 AE", "C96 AS"}}) {
    port.vChangeBaud(row.rate, 1);
    EXPECT_EQ(port.m_strBaudCmd, row.deferred);
    EXPECT_EQ(window.Timers(), (Timers{{5, 100}})) << int(row.rate);
    EXPECT_TRUE(Sent().empty()) << "deferred: nothing sent";
    // Stopped by hand, so that the check after the immediate switch sees only timers which that
    // call started.
    window.KillTimer(5);

    port.vChangeBaud(row.rate, 0);
    EXPECT_EQ(port.m_strBaudCmd, row.now);
    EXPECT_EQ(Frames(Sent()), (std::vector<Bytes>{{31, row.sent_rate, 0x45}})) << int(row.rate);
    EXPECT_TRUE(window.Timers().empty()) << "the switch starts no reply timer";
  }
  EXPECT_TRUE(port.m_byCmdQueue.empty()) << "the switch bypasses the queue";
}

TEST(TransferFile, DeletedAtConstructionAndDestruction) {
  const std::string path = platform::TempFolder() + "Filetransfer.dat";
  // The unnamed stream closes at the end of the statement, so the file is complete on disk before
  // the port is constructed.
  std::ofstream(path) << "left by an earlier run";
  {
    CTarvoPort port;
    EXPECT_EQ(port.m_strTempFile, path);
    EXPECT_NE(access(path.c_str(), F_OK), 0) << "deleted at construction";
    std::ofstream(path) << "written by the application";
  }
  EXPECT_NE(access(path.c_str(), F_OK), 0) << "deleted at destruction";
  CTarvoPort without_file;  // nothing to delete: no failure
  EXPECT_EQ(without_file.m_nPending, 0);
  EXPECT_EQ(without_file.m_bCommandSent, 0);
  EXPECT_EQ(without_file.m_strBaudCmd, "");
}

}  // namespace
