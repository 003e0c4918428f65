/*
 * Runs the NTRIP client against a caster on this machine and watches it through its status.
 * RunningClient puts the client on a thread, gathers the frames it hands on and reports how the
 * run ended; the tests wait for a condition on the status, stop the client and look at the final
 * counts. They cover streaming in both protocol revisions, sending positions, refusal,
 * reconnecting, stopping and fetching the source table.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ntrip/support/correction_feed.h"
#include "ntrip/support/running_caster.h"
#include "tarvo/ntrip/client.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using tarvo::ntrip::ClientStatus;
using tarvo::ntrip::NtripClient;
using tarvo::ntrip::NtripRevision;
using test_support::CasterSetup;
using test_support::RunningCaster;

const std::string kNoise = "noise\r\n";

// The client on a thread of its own, collecting the frames it hands on.
class RunningClient {
 public:
  explicit RunningClient(tarvo::ntrip::ClientSettings settings) : client(std::move(settings)) {
    // Started in the body, when all members exist, because the thread uses the flags, the mutex
    // and the stream.
    runner_ = std::thread([this] {
      outcome_ = client.Run(stop_, [this](const std::vector<std::uint8_t>& frame, int) {
        std::lock_guard lock(mutex_);
        stream_.append(frame.begin(), frame.end());
      });
      ended_ = true;
    });
  }
  // Joins the thread even when a failed ASSERT leaves the test early; destroying a joinable
  // std::thread would end the whole process.
  ~RunningClient() { Stop(); }

  // True once the status meets the condition, false at the deadline.
  template <typename Condition>
  bool WaitFor(Condition condition, seconds deadline = seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    // Looks at the status every 20 ms, so a state that lasts less than that can be missed.
    // Conditions should stay true once reached, or last for several polls.
    while (!condition(client.Status())) {
      if (std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(milliseconds(20));
    }
    return true;
  }
  // Stops the client; how its run ended, or empty when it did not end within a second.
  std::optional<NtripClient::Outcome> Stop() {
    stop_ = true;
    const auto until = std::chrono::steady_clock::now() + seconds(1);
    while (!ended_ && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(milliseconds(5));
    // Noted before the join, since afterwards the flag is true in any case and a slow stop would
    // go unnoticed.
    const bool ended = ended_;
    // A second call, such as the destructor's after an explicit Stop, finds the thread already
    // joined and skips this.
    if (runner_.joinable()) runner_.join();  // ends within answer_time at worst
    if (!ended) return std::nullopt;
    return outcome_;
  }
  bool Ended() const { return ended_; }
  std::string Stream() {
    std::lock_guard lock(mutex_);
    return stream_;
  }

  NtripClient client;

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  // Needs no lock: the client thread writes it, and Stop reads it only after the join.
  NtripClient::Outcome outcome_ = NtripClient::kStopped;
  std::mutex mutex_;
  std::string stream_;
  std::thread runner_;
};

class NtripClientAgainstStr2Str : public testing::TestWithParam<NtripRevision> {};

TEST_P(NtripClientAgainstStr2Str, HandsOnWholeFramesAndCountsTheNoiseBetween) {
  const test_support::CorrectionFeed feed = test_support::MakeFeed("gpsd-rtcm3.log", kNoise);
  RunningCaster caster(CasterSetup{}, feed.bytes);
  ASSERT_TRUE(caster.Started());
  tarvo::ntrip::ClientSettings settings = test_support::ClientSettingsFor(caster);
  settings.revision = GetParam();
  RunningClient running(settings);
  ASSERT_TRUE(running.WaitFor([](const ClientStatus& s) { return s.frames >= 20; }))
      << running.client.Status().last_problem;
  // The client is stopped before anything is counted, so the status and the collected stream
  // describe the same frames.
  EXPECT_EQ(running.Stop(), NtripClient::kStopped);

  const ClientStatus status = running.client.Status();
  EXPECT_EQ(status.state, ClientStatus::kStopped);
  EXPECT_EQ(status.connections, 1u);
  EXPECT_GT(status.frames_per_type.at(1005), 5u);
  EXPECT_GT(status.frames_per_type.at(1029), 5u);
  EXPECT_EQ(status.frames_per_type.size(), 2u);
  EXPECT_EQ(status.bad_frames, 0u);
  // The bound is one noise_bytes for every two frames, less one: 20 frames ask for at least 9
  // times that amount. Having waited for 20 frames also keeps the subtraction from going below
  // zero.
  EXPECT_GE(status.noise_bytes, (status.frames / 2 - 1) * feed.noise_bytes);
  // The age is dereferenced on the next line, so the test must end here if no correction arrived.
  ASSERT_TRUE(status.last_correction);
  EXPECT_LT(*status.CorrectionAge(std::chrono::steady_clock::now()), 2.0);

  // What was handed on is frames only, each whole.
  const std::string stream = running.Stream();
  const auto frames = test_support::SplitFrames(stream);
  EXPECT_EQ(frames.size(), status.frames);
  EXPECT_EQ(stream.find(kNoise), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Revisions, NtripClientAgainstStr2Str,
                         testing::Values(NtripRevision::k1, NtripRevision::k2));

TEST(NtripClient, SendsTheReceiversPositionWhenTheMountPointWantsIt) {
  CasterSetup setup;
  // The first 1 after the coordinates is the source table's NMEA flag, which must come out as
  // wants_position.
  setup.row = "VRS;RTCM 3.2;1005(10);2;GPS;NONE;FIN;61.50;23.76;1;1;sNTRIP;none;B;N;9600;";
  RunningCaster caster(setup, test_support::MakeFeed("gpsd-rtcm3.log", "").bytes);
  ASSERT_TRUE(caster.Started());
  const auto table = tarvo::ntrip::FetchSourceTable(test_support::LocalEndpoint(caster.Port()),
                                                    NtripRevision::k2, seconds(5));
  ASSERT_TRUE(table.table) << table.problem;
  const auto* mount_point = tarvo::ntrip::FindMountPoint(*table.table, setup.mount);
  ASSERT_NE(mount_point, nullptr);
  ASSERT_TRUE(mount_point->wants_position);

  tarvo::ntrip::ClientSettings settings = test_support::ClientSettingsFor(caster);
  settings.send_position = mount_point->wants_position;
  // Atomic because the client asks from its own thread. The count runs on into the second block,
  // which therefore has a fix from its first call.
  std::atomic<int> asked{0};
  settings.position = [&asked] {
    // No fix at first: nothing can be sent until the receiver has one.
    return ++asked < 4 ? std::string() : std::string("$GPGGA,1*00\r\n");
  };
  {
    // The first fix goes at once, not an interval later; the next only after the interval.
    settings.position_interval = seconds(60);
    RunningClient running(settings);
    EXPECT_TRUE(
        running.WaitFor([](const ClientStatus& s) { return s.positions_sent == 1; }, seconds(20)))
        << running.client.Status().last_problem;
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_EQ(running.client.Status().positions_sent, 1u);
  }
  {
    settings.position_interval = milliseconds(200);
    RunningClient running(settings);
    EXPECT_TRUE(running.WaitFor([](const ClientStatus& s) { return s.positions_sent >= 3; }))
        << running.client.Status().last_problem;
    running.Stop();
    EXPECT_GT(running.client.Status().frames, 0u);
  }
}

TEST(NtripClient, ARefusedLoginOrMountPointEndsTheRunWithTheCastersAnswer) {
  RunningCaster caster(CasterSetup{}, "");
  ASSERT_TRUE(caster.Started());
  struct Case {
    std::string mount;
    std::string password;
    std::string answer;
  };
  // Each case gets one thing wrong and leaves the other right, so the answer can be tied to it.
  const Case cases[] = {
      {caster.Setup().mount, "wrong-password", "401 Unauthorized"},
      {"NOSUCHMOUNT", caster.Setup().password, "it has no mount point \"NOSUCHMOUNT\""},
  };
  for (const Case& c : cases) {
    tarvo::ntrip::ClientSettings settings = test_support::ClientSettingsFor(caster);
    settings.mount = c.mount;
    settings.password = c.password;
    RunningClient running(settings);
    ASSERT_TRUE(running.WaitFor([](const ClientStatus& s) {
      return s.state == ClientStatus::kRefused;
    })) << c.answer;
    // The client gives up by itself after a refusal, so Stop only collects the outcome; kStopped
    // here would mean that it was still trying.
    EXPECT_EQ(running.Stop(), NtripClient::kRefused);
    const ClientStatus status = running.client.Status();
    EXPECT_EQ(status.state, ClientStatus::kRefused);
    EXPECT_NE(status.caster_answer.find(c.answer), std::string::npos) << status.caster_answer;
    EXPECT_EQ(status.connections, 0u);
  }
}

TEST(NtripClient, ReconnectsWithGrowingWaitsWhenTheCasterGoesAway) {
  RunningCaster caster(CasterSetup{}, test_support::MakeFeed("gpsd-rtcm3.log", "").bytes);
  ASSERT_TRUE(caster.Started());
  RunningClient running(test_support::ClientSettingsFor(caster));
  ASSERT_TRUE(running.WaitFor([](const ClientStatus& s) { return s.frames > 0; }));

  // The caster dies mid-stream and stays away for a while: the client keeps trying, waiting
  // 0.1, 0.2, 0.4, 0.8 s..., so it tries a few times, not hundreds.
  caster.Stop();
  // The text about the closed stream lasts only until the next attempt fails. The first wait of
  // 0.1 s spans about five polls, enough to catch it.
  ASSERT_TRUE(running.WaitFor([](const ClientStatus& s) {
    return s.state == ClientStatus::kWaiting && s.last_problem.find("closed") != std::string::npos;
  })) << running.client.Status().last_problem;
  // 1.5 s takes in the waits of 0.1, 0.2 and 0.4 s, so several attempts have failed and the
  // problem text has moved on from the lost stream to the connection.
  std::this_thread::sleep_for(milliseconds(1500));
  const ClientStatus away = running.client.Status();
  EXPECT_NE(away.last_problem.find("cannot connect"), std::string::npos) << away.last_problem;

  // Back again: the stream resumes on a second connection.
  ASSERT_TRUE(caster.Start());
  const std::size_t frames_before = away.frames;
  // The counts carry on across connections, so the frame count has to grow beyond the one noted
  // while the caster was away.
  EXPECT_TRUE(running.WaitFor([&](const ClientStatus& s) {
    return s.connections == 2 && s.frames > frames_before;
  })) << running.client.Status().last_problem;
  EXPECT_EQ(running.Stop(), NtripClient::kStopped);
}

TEST(NtripClient, StopsPromptlyWhileNoCasterAnswers) {
  tarvo::ntrip::ClientSettings settings;
  settings.endpoint = test_support::LocalEndpoint(test_support::FreePort());
  settings.mount = "ANY";
  settings.first_backoff = milliseconds(50);
  settings.longest_backoff = milliseconds(400);
  RunningClient running(settings);
  EXPECT_TRUE(running.WaitFor([](const ClientStatus& s) {
    return s.last_problem.find("cannot connect") != std::string::npos;
  }));
  std::this_thread::sleep_for(milliseconds(300));
  // A run that had not ended within a second would come back as an empty value and fail this
  // comparison.
  EXPECT_EQ(running.Stop(), NtripClient::kStopped);
}

TEST(NtripClient, FetchesTheSourceTableInEitherRevision) {
  RunningCaster caster(CasterSetup{}, "");
  ASSERT_TRUE(caster.Started());
  for (NtripRevision revision : {NtripRevision::k1, NtripRevision::k2}) {
    const auto answer = tarvo::ntrip::FetchSourceTable(test_support::LocalEndpoint(caster.Port()),
                                                       revision, seconds(5));
    ASSERT_TRUE(answer.table) << answer.problem;
    EXPECT_TRUE(answer.table->complete);
    ASSERT_EQ(answer.table->mount_points.size(), 1u);
    EXPECT_EQ(answer.table->mount_points[0].name, "TAMPERE");
    EXPECT_EQ(answer.table->mount_points[0].format_details, "1005(10),1077(1)");
  }
  // A fetch that fails must leave the table empty and give the reason in problem.
  const auto nobody = tarvo::ntrip::FetchSourceTable(
      test_support::LocalEndpoint(test_support::FreePort()), NtripRevision::k2, seconds(5));
  EXPECT_FALSE(nobody.table);
  EXPECT_NE(nobody.problem.find("cannot connect"), std::string::npos);
}

}  // namespace
