#pragma once

// rtklib's str2str run as an NTRIP caster for the length of a test, with a feeder that sends
// it the same bytes every tenth of a second: str2str takes the feed as a TCP server and serves
// it to NTRIP clients on the caster port. Every wait has a deadline; the caster is killed when
// the test ends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tarvo/ntrip/client.h"
#include "tarvo/ntrip/connection.h"
#include "tools/support/running_program.h"

namespace test_support {

inline constexpr const char* kStr2Str = "/usr/bin/str2str";

// A TCP port nothing listens on now, found by binding to port 0.
inline int FreePort() {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(probe);
  return port;
}

// A connected socket to the local port, or -1.
inline int ConnectLocal(int port) {
  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    return connection;
  close(connection);
  return -1;
}

// The caster on this machine at the port, over plain TCP.
inline tarvo::ntrip::Endpoint LocalEndpoint(int port) {
  tarvo::ntrip::Endpoint endpoint;
  endpoint.host = "127.0.0.1";
  endpoint.port = port;
  return endpoint;
}

// Waits until something listens on the local port; false at the deadline.
inline bool WaitForListener(int port, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (std::chrono::steady_clock::now() < until) {
    const int connection = ConnectLocal(port);
    if (connection >= 0) {
      close(connection);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

struct CasterSetup {
  std::string mount = "TAMPERE";
  std::string user = "surveyor";
  std::string password = "s3cr3t-p4ss";
  // The STR row after its mount point name; nmea=1 (the 10th field) asks for positions.
  std::string row =
      "Tampere;RTCM 3.2;1005(10),1077(1);2;GPS;NONE;FIN;61.50;23.76;0;0;sNTRIP;"
      "none;B;N;9600;";
};

class RunningCaster {
 public:
  RunningCaster(const CasterSetup& setup, std::string feed)
      : setup_(setup), feed_(std::move(feed)), port_(FreePort()), feed_port_(FreePort()) {
    started_ = Start();
    feeder_ = std::thread([this] { Feed(); });
  }
  ~RunningCaster() {
    stop_feeding_ = true;
    if (feeder_.joinable()) feeder_.join();
    Stop();
  }
  RunningCaster(const RunningCaster&) = delete;
  RunningCaster& operator=(const RunningCaster&) = delete;

  // Starts str2str; true once its caster port takes connections.
  bool Start() {
    std::lock_guard lock(mutex_);
    const std::string input = "tcpsvr://:" + std::to_string(feed_port_);
    const std::string output = "ntripc://" + setup_.user + ":" + setup_.password +
                               "@:" + std::to_string(port_) + "/" + setup_.mount + ":" + setup_.row;
    program_.emplace(std::vector<std::string>{kStr2Str, "-in", input, "-out", output});
    return program_->Started() && WaitForListener(port_, std::chrono::seconds(10)) &&
           WaitForListener(feed_port_, std::chrono::seconds(10));
  }
  // Ends str2str: its clients see the connection close.
  void Stop() {
    std::lock_guard lock(mutex_);
    program_.reset();
  }

  bool Started() const { return started_; }
  int Port() const { return port_; }
  std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }
  const CasterSetup& Setup() const { return setup_; }

 private:
  // Sends the feed every tenth of a second, connecting again whenever the caster went away.
  void Feed() {
    int connection = -1;
    while (!stop_feeding_) {
      if (connection < 0) connection = ConnectLocal(feed_port_);
      if (connection >= 0 && send(connection, feed_.data(), feed_.size(), MSG_NOSIGNAL) !=
                                 static_cast<ssize_t>(feed_.size())) {
        close(connection);
        connection = -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (connection >= 0) close(connection);
  }

  CasterSetup setup_;
  std::string feed_;
  int port_;
  int feed_port_;
  std::mutex mutex_;
  // str2str writes a short status line a second: the pipe never fills in a test's time.
  std::optional<RunningProgram> program_;
  bool started_ = false;
  std::atomic<bool> stop_feeding_{false};
  std::thread feeder_;
};

// Settings that reach the caster as its user, with short waits for a test.
inline tarvo::ntrip::ClientSettings ClientSettingsFor(const RunningCaster& caster) {
  tarvo::ntrip::ClientSettings settings;
  settings.endpoint = LocalEndpoint(caster.Port());
  settings.mount = caster.Setup().mount;
  settings.user = caster.Setup().user;
  settings.password = caster.Setup().password;
  settings.first_backoff = std::chrono::milliseconds(100);
  settings.answer_time = std::chrono::seconds(5);
  return settings;
}

}  // namespace test_support
