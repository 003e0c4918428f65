#pragma once

#include <atomic>
#include <string>

#include "tools/tarvo/device_protocol.h"
#include "tools/tarvo/pseudo_terminal.h"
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
  ReceiverSimulator(const ReceiverSimulator&) = delete;
  ReceiverSimulator& operator=(const ReceiverSimulator&) = delete;

  // Creates the pseudo-terminal; false (with the reason in Error()) when it cannot.
  bool Open();
  const std::string& DevicePath() const { return terminal_.DevicePath(); }
  const std::string& Error() const { return terminal_.Error(); }

  // Runs until `stop` is set or the duration has passed.
  void Run(const std::atomic<bool>& stop);

  const DeviceProtocol& Protocol() const { return protocol_; }
  int FixesSent() const { return fixes_sent_.load(); }

 private:
  void Send(const std::string& bytes);

  SimulatorSettings settings_;
  SurveyWalk walk_;
  DeviceProtocol protocol_;
  PseudoTerminal terminal_;
  std::atomic<int> fixes_sent_{0};  // read by other threads while it runs
};

}  // namespace tarvo::tool
