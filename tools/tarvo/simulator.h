#pragma once

#include <atomic>
#include <string>

#include "tools/tarvo/device_protocol.h"
#include "tools/tarvo/survey_walk.h"

namespace tarvo::tool {

struct SimulatorSettings {
  double latitude = 61.497368;  // a survey point near Tampere
  double longitude = 23.760207;
  int fixes_per_second = 1;     // 1 to 10
  double duration_seconds = 0;  // 0: until stopped
};

// A survey receiver on a pseudo-terminal: it sends a fix's sentences at the configured rate and
// answers what the host writes (see DeviceProtocol). Connect to DevicePath().
class ReceiverSimulator {
 public:
  explicit ReceiverSimulator(const SimulatorSettings& settings);
  ~ReceiverSimulator();
  ReceiverSimulator(const ReceiverSimulator&) = delete;
  ReceiverSimulator& operator=(const ReceiverSimulator&) = delete;

  // Creates the pseudo-terminal; false (with the reason in Error()) when it cannot.
  bool Open();
  const std::string& DevicePath() const { return device_path_; }
  const std::string& Error() const { return error_; }

  // Runs until `stop` is set or the duration has passed.
  void Run(const std::atomic<bool>& stop);

  const DeviceProtocol& Protocol() const { return protocol_; }
  int FixesSent() const { return fixes_sent_.load(); }

 private:
  void Send(const std::string& bytes);

  SimulatorSettings settings_;
  SurveyWalk walk_;
  DeviceProtocol protocol_;
  int controller_ = -1;  // our end of the pseudo-terminal
  int device_ = -1;      // the device end, held open so that our end never sees a hang-up
  std::string device_path_;
  std::string error_;
  std::atomic<int> fixes_sent_{0};  // read by other threads while it runs
};

}  // namespace tarvo::tool
