/*
 * Runs a CorrectionStream against a real str2str caster and checks both directions: frames coming
 * from the caster into a sink, and positions going back to it. In the first test the sink is a
 * ReceivingPort opened on a pseudo terminal, whose other end gives back what was written; in the
 * second it is a lambda that counts its calls. The stream works while the test body goes on, so
 * the tests poll Status() or Ended() through WaitFor and compare the final counts after the stream
 * has ended.
 */
#include "tarvo/ntrip/correction_stream.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ntrip/support/correction_feed.h"
#include "ntrip/support/running_caster.h"
#include "platform/support/pseudo_terminal.h"
#include "tarvo/receiver/receiving_port.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using tarvo::ntrip::ClientStatus;
using tarvo::ntrip::CorrectionStream;
using tarvo::ntrip::NtripClient;
using test_support::CasterSetup;
using test_support::RunningCaster;

// Holds no 0xD3, the RTCM 3 preamble, as MakeFeed requires, so a splitter cannot take it for the
// start of a frame.
const std::string kNoise = "noise\r\n";

// True once the condition holds, false at the deadline.
template <typename Condition>
bool WaitFor(Condition condition, seconds deadline = seconds(20)) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  // The condition is tried before the clock, so it runs at least once even with a zero deadline.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(milliseconds(20));
  }
  return true;
}

// The caster's frames reach the receiver's port whole, with none of the noise between them;
// the position sent is the one given until the receiver's first GGA, and that GGA after it.
TEST(CorrectionStream, WritesWholeFramesIntoTheReceiversPortAndSendsItsLatestGga) {
  const test_support::CorrectionFeed feed = test_support::MakeFeed("gpsd-rtcm3.log", kNoise);
  RunningCaster caster(CasterSetup{}, feed.bytes);
  ASSERT_TRUE(caster.Started());
  test_support::PseudoTerminal receiver;
  tarvo::ReceivingPort port;
  ASSERT_TRUE(port.Open(receiver.Name(), 115200)) << port.OpenFailure();

  tarvo::ntrip::ClientSettings settings = test_support::ClientSettingsFor(caster);
  settings.send_position = true;
  settings.position_interval = milliseconds(100);
  // Declared before the stream, so it outlives the callback that refers to it; atomic because the
  // test reads it while the stream is running.
  std::atomic<int> given_position_asked{0};
  settings.position = [&given_position_asked] {
    ++given_position_asked;
    return std::string("$GPGGA,000000,6130.000,N,02345.000,E,1,08,1.0,100.0,M,18.0,M,,*00");
  };
  CorrectionStream corrections(settings, CorrectionStream::IntoPort(port));
  corrections.Start();
  ASSERT_TRUE(WaitFor([&] { return corrections.Status().positions_sent >= 1; }))
      << corrections.Status().last_problem;
  EXPECT_GE(given_position_asked.load(), 1);

  corrections.NoteSentence("$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,,,A\r\n");
  EXPECT_EQ(corrections.LastPosition(), "");
  const std::string gga = "$GNGGA,093000.00,6129.8421,N,02345.6124,E,4,12,0.7,142.0,M,18.6,M,,\r\n";
  corrections.NoteSentence(gga);
  EXPECT_EQ(corrections.LastPosition(), gga);
  // A void fix (quality 0) leaves the last usable position in place.
  corrections.NoteSentence(
      "$GNGGA,093001.00,6129.8421,N,02345.6124,E,0,00,99.9,142.0,M,18.6,M,,\r\n");
  EXPECT_EQ(corrections.LastPosition(), gga);
  // Read after the GGA is noted, so an unchanged count later shows the callback was no longer
  // asked. Waiting for two more sends, say from 3 to 5, allows for one already under way with the
  // given position.
  const int asked_before = given_position_asked.load();
  const std::size_t sent_before = corrections.Status().positions_sent;
  ASSERT_TRUE(WaitFor([&] {
    const ClientStatus status = corrections.Status();
    return status.positions_sent >= sent_before + 2 && status.frames >= 20;
  }));
  EXPECT_EQ(given_position_asked.load(), asked_before);

  // Stopping first keeps status.frames from growing between reading it and draining the terminal.
  corrections.Stop();
  EXPECT_TRUE(corrections.Ended());
  EXPECT_EQ(corrections.Outcome(), NtripClient::kStopped);
  const ClientStatus status = corrections.Status();
  EXPECT_EQ(corrections.FramesNotTaken(), 0u);
  const test_support::Bytes written = receiver.ReceiveAll(200);
  const std::string bytes(written.begin(), written.end());
  EXPECT_EQ(test_support::SplitFrames(bytes).size(), status.frames);
  EXPECT_EQ(bytes.find(kNoise), std::string::npos);
  port.Close();
}

// A refused login ends the stream by itself, with the caster's answer.
TEST(CorrectionStream, EndsWhenTheCasterRefuses) {
  RunningCaster caster(CasterSetup{}, test_support::MakeFeed("gpsd-rtcm3.log", "").bytes);
  ASSERT_TRUE(caster.Started());
  tarvo::ntrip::ClientSettings settings = test_support::ClientSettingsFor(caster);
  settings.password = "not-the-password";
  std::atomic<int> taken{0};
  CorrectionStream corrections(settings, [&taken](const std::vector<std::uint8_t>&) {
    ++taken;
    return true;
  });
  corrections.Start();
  // Stop() is not called here, so the refusal itself has to bring the end.
  ASSERT_TRUE(WaitFor([&] { return corrections.Ended(); }));
  EXPECT_EQ(corrections.Outcome(), NtripClient::kRefused);
  EXPECT_NE(corrections.Status().caster_answer.find("401"), std::string::npos)
      << corrections.Status().caster_answer;
  EXPECT_EQ(taken.load(), 0);
}

}  // namespace
