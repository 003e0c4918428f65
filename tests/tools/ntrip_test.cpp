/*
 * Runs the tool's ntrip command as a separate process, mostly against casters started by the test,
 * and checks its exit status, output and messages. RunTool starts the program, waits for its end
 * and hands back what it wrote, so a test starts its caster first and passes the address on. The
 * reconnect test drives the program itself, since it stops and restarts the caster in the middle
 * of the run. The last test leaves the program out: two threads share one ReceivingPort, and the
 * simulated receiver's counts show whether frames and commands arrived whole.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ntrip/support/correction_feed.h"
#include "ntrip/support/running_caster.h"
#include "ntrip/support/scripted_caster.h"
#include "tarvo/receiver/receiving_port.h"
#include "tools/support/running_program.h"
#include "tools/support/running_simulator.h"
#include "tools/support/temp_folder_test.h"

namespace {

using std::chrono::seconds;
using test_support::CasterSetup;
using test_support::ProgramSetup;
using test_support::RunningCaster;
using test_support::RunningProgram;

// What a finished run left behind. The status is empty when the program did not end within its
// deadline; an empty status equals no number, so comparing it with 0 or 1 also fails for a run
// that hung.
struct Ended {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// The password travels in the environment, not among the arguments. Standard error is kept apart
// from standard output, so that tests can compare each of them exactly.
Ended RunTool(const std::vector<std::string>& arguments, const std::string& password,
              seconds deadline = seconds(30)) {
  std::vector<std::string> command{TARVO_TOOL, "ntrip"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ProgramSetup setup;
  setup.variables = {{"TARVO_NTRIP_PASSWORD", password}};
  setup.separate_errors = true;
  RunningProgram program(command, setup);
  Ended ended;
  // Waiting comes before reading: output taken earlier could lack the program's last lines, the
  // summary among them.
  ended.status = program.EndedWithin(deadline);
  ended.out = program.Output();
  ended.err = program.Errors();
  return ended;
}

// The frame count of the summary line: "tarvo ntrip: 57 frames in 2.0 s (...)".
long SummaryFrames(const std::string& err) {
  // Without a summary line the result is -1, which no number of frames equals, so an empty output
  // file cannot match a missing summary as 0 and 0.
  std::smatch match;
  if (!std::regex_search(err, match, std::regex("tarvo ntrip: (\\d+) frames in"))) return -1;
  return std::stol(match[1]);
}

class NtripCommand : public test_support::TempFolderTest {
 protected:
  // The feed is made with a text that belongs to no frame, which lets a test see whether bytes
  // outside the frames get into the output.
  const test_support::CorrectionFeed feed_ = test_support::MakeFeed("gpsd-rtcm3.log", "noise\r\n");
};

TEST_F(NtripCommand, ListsTheSourceTable) {
  // An empty feed is enough, since only the table is asked for. No --duration is given either: the
  // run has to end by itself after listing it.
  RunningCaster caster(CasterSetup{}, "");
  ASSERT_TRUE(caster.Started());
  const Ended ended = RunTool({"--caster", caster.Address(), "--sourcetable"}, "");
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(ended.out, "STR TAMPERE  RTCM 3.2  1005(10),1077(1)  GPS  FIN  61.50 23.76  login\n");
}

TEST_F(NtripCommand, WritesWholeFramesToAFileForTheTimeAsked) {
  RunningCaster caster(CasterSetup{}, feed_.bytes);
  ASSERT_TRUE(caster.Started());
  const std::string output = folder_ + "/corrections.rtcm3";
  const Ended ended = RunTool({"--caster", caster.Address(), "--mount", "TAMPERE", "--user",
                               "surveyor", "--output", output, "--duration", "2"},
                              caster.Setup().password);
  ASSERT_EQ(ended.status, 0) << ended.err;
  std::ifstream file(output, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(file)), {});
  // The file is split into frames again and their number is held against the program's own count,
  // so the summary cannot claim more or fewer frames than were written. The lower bound above zero
  // keeps two empty results from agreeing.
  const auto frames = test_support::SplitFrames(written);
  EXPECT_GT(frames.size(), 10u);
  EXPECT_EQ(static_cast<long>(frames.size()), SummaryFrames(ended.err)) << ended.err;
  EXPECT_EQ(written.find("noise"), std::string::npos);
  // One status line a second when standard error is no terminal: rate, age, counts.
  EXPECT_TRUE(std::regex_search(
      ended.err, std::regex("streaming  [0-9.]+ B/s  age [0-9.]+ s  1005:\\d+ 1029:\\d+  bad 0 "
                            "noise \\d+\n")))
      << ended.err;
}

TEST_F(NtripCommand, ARefusedLoginOrMountEndsWithTheCastersAnswerAndNeverShowsThePassword) {
  RunningCaster caster(CasterSetup{}, feed_.bytes);
  ASSERT_TRUE(caster.Started());
  const std::string wrong = "wr0ng-Pa55w0rd";
  struct Case {
    std::string mount;
    std::string password;
    std::string answer;
  };
  // Each case has a single cause: the first pairs the mount point used elsewhere with a wrong
  // password, the second the caster's own password with a mount point it does not have.
  for (const Case& c :
       {Case{"TAMPERE", wrong, "tarvo ntrip: the caster refused: HTTP/1.0 401 Unauthorized\n"},
        Case{"ELSEWHERE", caster.Setup().password,
             "tarvo ntrip: the caster refused: SOURCETABLE 200 OK (the caster sent its source "
             "table: it has no mount point \"ELSEWHERE\")\n"}}) {
    const Ended ended = RunTool({"--caster", caster.Address(), "--mount", c.mount, "--user",
                                 "surveyor", "--output", folder_ + "/out", "--verbose"},
                                c.password);
    EXPECT_EQ(ended.status, 1) << ended.err;
    // The answer has to be the last thing written, so a refusal followed by another attempt or a
    // further message fails here.
    EXPECT_TRUE(ended.err.ends_with(c.answer)) << ended.err;
    // With --verbose the program says where the password came from; the next check makes sure that
    // the password itself appears in neither output.
    EXPECT_NE(ended.err.find("password from TARVO_NTRIP_PASSWORD"), std::string::npos);
    EXPECT_EQ((ended.out + ended.err).find(c.password), std::string::npos) << ended.err;
  }
}

TEST_F(NtripCommand, APasswordFileOthersCanReadIsRefused) {
  const std::string password = "f1le-s3cret";
  const std::string file = Write("password", password + "\n");
  // Set explicitly, so that the mode does not depend on how the file was created: 0644 lets the
  // group and all others read it.
  chmod(file.c_str(), 0644);
  // No caster is started for this address, because the run is expected to end over the password
  // file.
  const Ended refused = RunTool({"--caster", "127.0.0.1:1", "--mount", "M", "--user", "u",
                                 "--password-file", file, "--verbose"},
                                "");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("may be read or changed by other users"), std::string::npos)
      << refused.err;
  EXPECT_EQ((refused.out + refused.err).find(password), std::string::npos);
}

TEST_F(NtripCommand, AnEmptyPasswordFileIsRefused) {
  const std::string file = Write("password", "\n");
  // Mode 0600 rules out a refusal over permissions, which leaves the empty first line as the
  // reason. The whole of standard error is compared, so no second message may accompany it.
  chmod(file.c_str(), 0600);
  const Ended refused = RunTool(
      {"--caster", "127.0.0.1:1", "--mount", "M", "--user", "u", "--password-file", file}, "");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "tarvo ntrip: the password file " + file + " has no password on its first line\n");
}

// Every way a caster can fail to give corrections ends the run with exit status 1 and the
// reason, within the duration and a little more; the caster's own text is shown escaped.
TEST_F(NtripCommand, ARunWithoutCorrectionsFailsSayingWhy) {
  struct Case {
    std::string answer;  // what scripted_caster.py answers
    std::vector<std::string> arguments;
    std::string message;  // in standard error
  };
  // The three seconds bound the runs that would otherwise go on trying, and the short retry wait
  // leaves room for several attempts within them.
  const std::vector<std::string> stream = {"--mount",      "TAMPERE", "--user",     "surveyor",
                                           "--output",     "-",       "--duration", "3",
                                           "--retry-wait", "0.2"};
  // The "badcrc" message is compared only up to its opening bracket, which leaves the details
  // after it open. The "bigtable" case replaces the stream arguments altogether, as it asks for
  // the table and not for a mount point.
  const Case cases[] = {
      {"status500", stream,
       "tarvo ntrip: no corrections delivered: the caster answered HTTP/1.1 500 Internal Server "
       "Error\n"},
      {"garbage", stream,
       "tarvo ntrip: the caster refused: not an NTRIP caster: "
       "\\x1B]0;owned\\x07GARBAGE\\x00\\xFF\\x1B[2J\n"},
      {"escapes", stream,
       "tarvo ntrip: no corrections delivered: the caster answered HTTP/1.1 503 "
       "Busy\\x1B[2J\\x07 \\x9B31m\n"},
      {"silent", stream,
       "tarvo ntrip: no corrections delivered: the run ended before the caster answered\n"},
      {"badcrc", stream,
       "tarvo ntrip: no corrections delivered: the caster sent only frames whose CRC failed ("},
      {"close", stream,
       "tarvo ntrip: no corrections delivered: the caster closed the connection without an "
       "answer\n"},
      {"bigtable",
       {"--sourcetable", "--sourcetable-limit", "4096", "--duration", "3"},
       "tarvo ntrip: the source table was cut after 4096 bytes, the most --sourcetable-limit "
       "takes: the rows after the cut are not known\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    test_support::ScriptedCaster caster(c.answer);
    ASSERT_TRUE(caster.Started());
    std::vector<std::string> arguments = {"--caster", caster.Address()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto started = std::chrono::steady_clock::now();
    const Ended ended = RunTool(arguments, "p4ss");
    // Three seconds are the --duration every case passes, four the allowance for starting and
    // ending, so a run of seven seconds or more fails. RunTool itself would wait for thirty.
    EXPECT_LT(std::chrono::steady_clock::now() - started, seconds(3 + 4));
    EXPECT_EQ(ended.status, 1) << ended.err;
    // Searched for and not compared whole, since status lines and notices of retries may stand
    // around the reason.
    EXPECT_NE(ended.err.find(c.message), std::string::npos) << ended.err;
    // Nothing the caster sent reaches the terminal raw.
    EXPECT_EQ(ended.err.find_first_of(std::string("\x1B\x07\0\xFF\x9B", 5)), std::string::npos)
        << ended.err;
  }
}

TEST_F(NtripCommand, ACloseBeforeTheAnswerIsTriedAgain) {
  test_support::ScriptedCaster caster("close");
  ASSERT_TRUE(caster.Started());
  const Ended ended = RunTool({"--caster", caster.Address(), "--mount", "TAMPERE", "--output",
                               folder_ + "/out", "--duration", "2", "--retry-wait", "0.1"},
                              "");
  // Trying again does not turn the run into a success: with no corrections by the end of its two
  // seconds the status is still 1.
  EXPECT_EQ(ended.status, 1) << ended.err;
  EXPECT_NE(ended.err.find("the caster closed the connection without an answer; trying again\n"),
            std::string::npos)
      << ended.err;
  // Three connections mean at least two retries, so a program that tries again just once fails
  // here.
  EXPECT_TRUE(caster.TookConnections(3, seconds(5)));
}

TEST_F(NtripCommand, ACutSourceTableListsTheRowsBeforeTheCutAndIsNotBlamedOnTheCaster) {
  test_support::ScriptedCaster caster("bigtable");
  ASSERT_TRUE(caster.Started());
  const Ended cut =
      RunTool({"--caster", caster.Address(), "--sourcetable", "--sourcetable-limit", "4096"}, "");
  EXPECT_EQ(cut.status, 1) << cut.err;
  // The 104-byte rows that fit whole in 4096 bytes after the head, none cut in two.
  const std::regex row(
      "STR MOUNT\\d{6}  RTCM 3.2  1005\\(10\\),1077\\(1\\)  GPS  FIN  61.50 23.76  "
      "login\n");
  const auto rows = std::distance(std::sregex_iterator(cut.out.begin(), cut.out.end(), row),
                                  std::sregex_iterator());
  // 39 rows of 104 bytes make 4056 bytes and a fortieth would pass 4096, so 39 is the most that
  // can fit; the bound of 30 lies below that with some room.
  EXPECT_GT(rows, 30);
  // Each match holds one newline, so equal counts mean that every line of the output is a whole
  // row. A row cut in two would add a line the pattern does not match.
  EXPECT_EQ(static_cast<std::size_t>(rows), std::count(cut.out.begin(), cut.out.end(), '\n'))
      << cut.out;
  EXPECT_EQ(cut.out.find("ENDSOURCETABLE"), std::string::npos);

  // Under the default bound the whole table is taken.
  const Ended whole = RunTool({"--caster", caster.Address(), "--sourcetable"}, "");
  EXPECT_EQ(whole.status, 0) << whole.err;
  // At 104 bytes a row, 2000 rows are about 208000 bytes, some fifty times the limit used above.
  EXPECT_EQ(std::count(whole.out.begin(), whole.out.end(), '\n'), 2000);
  EXPECT_EQ(whole.err, "");
}

TEST_F(NtripCommand, ASourceTableRowIsListedWithItsEscapesShownNotObeyed) {
  test_support::ScriptedCaster caster("escapedtable");
  ASSERT_TRUE(caster.Started());
  const Ended listed = RunTool({"--caster", caster.Address(), "--sourcetable"}, "");
  EXPECT_EQ(listed.status, 0) << listed.err;
  // The doubled backslashes stand for single ones in the output: the control byte 1B must come out
  // as the four characters \x1B. The byte 9B is escaped too, because a terminal may take it alone
  // for ESC and [ together.
  EXPECT_EQ(listed.out,
            "STR \\x1B[2Jowned\\x07  RTCM 3.2  1005  GPS  FIN\\x9B2J  61.50 23.76  login\n");
}

TEST_F(NtripCommand, TlsToAPlainCasterFailsTheHandshakeAndSaysSo) {
  RunningCaster caster(CasterSetup{}, feed_.bytes);
  ASSERT_TRUE(caster.Started());
  // Mount point, user and password are all right, so only --tls can make this run fail.
  const Ended ended =
      RunTool({"--caster", caster.Address(), "--tls", "--mount", "TAMPERE", "--user", "surveyor",
               "--output", folder_ + "/out", "--duration", "3"},
              caster.Setup().password);
  EXPECT_EQ(ended.status, 1) << ended.err;
  // The pattern fixes the stage that failed and the address, and leaves the wording of the cause
  // open.
  EXPECT_TRUE(std::regex_search(
      ended.err, std::regex("tarvo ntrip: no corrections delivered: [^\n]*TLS handshake with "
                            "127\\.0\\.0\\.1 [^\n]+\n$")))
      << ended.err;
}

TEST_F(NtripCommand, ReconnectsWhenTheCasterDropsWithinTheDuration) {
  RunningCaster caster(CasterSetup{}, feed_.bytes);
  ASSERT_TRUE(caster.Started());
  // Started directly and not through RunTool, which returns only at the end of the run. Errors are
  // not separated here, so the messages are looked for in Output().
  RunningProgram program(
      {TARVO_TOOL, "ntrip", "--caster", caster.Address(), "--mount", "TAMPERE", "--user",
       "surveyor", "--output", folder_ + "/out", "--duration", "6", "--retry-wait", "0.2"},
      {{"TARVO_NTRIP_PASSWORD", caster.Setup().password}});
  ASSERT_TRUE(program.WaitFor(
      [](const std::string& text) { return text.find("streaming") != std::string::npos; },
      seconds(20)));
  // Stopped only after "streaming" was seen; earlier, the run might meet a failed first connection
  // instead of one that drops.
  caster.Stop();
  ASSERT_TRUE(program.WaitFor(
      [](const std::string& text) {
        return text.find("the caster closed the connection; trying again") != std::string::npos;
      },
      seconds(10)))
      << program.Output();
  // The program knows only the address it was given at its start, so the caster has to come back
  // there, and before the six seconds are over.
  ASSERT_TRUE(caster.Start());
  const std::optional<int> status = program.EndedWithin(seconds(20));
  EXPECT_EQ(status, 0) << program.Output();
  // One connection before the stop and one after the restart.
  EXPECT_NE(program.Output().find(", 2 connections"), std::string::npos) << program.Output();
}

TEST_F(NtripCommand, CorrectionsReachTheReceiverWhileItsSentencesFlow) {
  RunningCaster caster(CasterSetup{}, feed_.bytes);
  ASSERT_TRUE(caster.Started());
  test_support::RunningSimulator receiver(30);
  ASSERT_TRUE(receiver.Opened());
  const Ended ended =
      RunTool({"--caster", caster.Address(), "--mount", "TAMPERE", "--user", "surveyor", "--port",
               receiver.simulator.DevicePath(), "--baud", "115200", "--duration", "3"},
              caster.Setup().password);
  // Stopped before its frame count is read, so that the count can no longer change.
  receiver.Stop();
  ASSERT_EQ(ended.status, 0) << ended.err;
  const long frames = SummaryFrames(ended.err);
  EXPECT_GT(frames, 10) << ended.err;
  // Every frame arrived whole at the receiver, and none was refused by the port.
  EXPECT_EQ(receiver.simulator.Protocol().RtcmFrames(), frames) << ended.err;
  // The pattern wants a sentence count that does not begin with 0, so at least one sentence must
  // have come in while the corrections went out.
  EXPECT_TRUE(
      std::regex_search(ended.err, std::regex("; [1-9]\\d* sentences from the receiver, 0 frames "
                                              "the port did not take\n")))
      << ended.err;
}

// The receiver's port written from two threads at once: corrections on one, commands on the
// other. The port writes byte by byte, so without a shared lock a command would land inside a
// correction frame and the receiver would lose both.
TEST(CorrectionsIntoTheReceiver, FramesAndCommandsShareThePortWithoutCuttingEachOther) {
  test_support::RunningSimulator receiver(60);
  ASSERT_TRUE(receiver.Opened());
  tarvo::ReceivingPort port;
  ASSERT_TRUE(port.Open(receiver.simulator.DevicePath(), 115200)) << port.OpenFailure();

  std::vector<std::uint8_t> payload(1000, 0x3E);  // message 1011 (0x3F3), a long frame
  // The message number is the first 12 bits of the payload: 3F gives the upper eight and the high
  // half of 30 the lower four, together 3F3, which is 1011.
  payload[0] = 0x3F;
  payload[1] = 0x30;
  const std::vector<std::uint8_t> frame = tarvo::rtcm::EncodeFrame(payload);
  std::vector<std::uint8_t> corrupt = frame;
  // A frame starts with three bytes of header, so byte 500 lies in the payload. The length stays
  // right and only the CRC no longer fits.
  corrupt[500] ^= 1;  // a frame the receiver must not count
  constexpr int kFrames = 200;
  constexpr int kCommands = 20;
  std::thread corrections([&] {
    for (int i = 0; i < kFrames; ++i) {
      // A failed ASSERT leaves only this lambda: the thread stops writing, and the join below
      // still returns.
      ASSERT_EQ(port.WriteWholeFrame(frame.data(), static_cast<int>(frame.size())), 1);
      // The corrupt frame follows the 101st good one, so 99 more come after it and show that the
      // receiver finds its way back to whole frames.
      if (i == kFrames / 2) {
        ASSERT_EQ(port.WriteWholeFrame(corrupt.data(), static_cast<int>(corrupt.size())), 1);
      }
    }
  });
  // Plain integers are enough, because only the thread that runs the commands touches these
  // counts.
  int replies = 0;
  int sentences = 0;
  // Sends one command and takes pieces until it is no longer pending, or for ten seconds at most.
  // An empty piece only means that nothing came within 100 ms. A late reply counts as well, since
  // this test is about replies arriving whole and not about their timing.
  const auto command = [&] {
    port.QueueCommand(41);
    const auto until = std::chrono::steady_clock::now() + seconds(10);
    while (port.CommandPending() && std::chrono::steady_clock::now() < until) {
      const auto piece = port.Take(std::chrono::milliseconds(100));
      if (!piece) continue;
      if (piece->kind == tarvo::ReceivedPiece::kReply ||
          piece->kind == tarvo::ReceivedPiece::kLateReply)
        ++replies;
      if (piece->kind == tarvo::ReceivedPiece::kSentence) ++sentences;
    }
  };
  for (int i = 0; i < kCommands; ++i) command();
  // Joined before the closing command is queued; otherwise frames could still be written behind
  // it, and its reply would not show that all had been read.
  corrections.join();
  // The receiver takes its input in order: once it answers a command sent after the last
  // frame, it has read every frame.
  command();
  port.Close();
  receiver.Stop();
  // 201 frames were written, and the corrupt one must be missing from the count.
  EXPECT_EQ(receiver.simulator.Protocol().RtcmFrames(), kFrames);
  // Twenty commands sent among the frames and the closing one make 21, both answered by the
  // receiver and received as replies.
  EXPECT_EQ(receiver.simulator.Protocol().CommandsAnswered(), kCommands + 1);
  EXPECT_EQ(replies, kCommands + 1);
  EXPECT_GT(sentences, 0);
}

}  // namespace
