/*
 * Adds the subcommand that runs the simulated receiver and turns its outcome into an exit status.
 * Parsing fills a shared settings object; the callback then opens the simulator, announces its
 * path, blocks while it runs and sums up the traffic. The path goes to standard output, failures
 * and totals to standard error.
 */
#include <iostream>

#include "tools/tarvo/commands.h"
#include "tools/tarvo/option_checks.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/simulator.h"
#include "tools/tarvo/stop_signal.h"

namespace tarvo::tool {
namespace {

int RunSimulate(const SimulatorSettings& settings) {
  ReceiverSimulator simulator(settings);
  if (!simulator.Open()) {
    std::cerr << "tarvo simulate: cannot create a pseudo-terminal: " << simulator.Error() << "\n";
    return 1;
  }
  const std::atomic<bool>& stop = StopOnInterrupt();
  // The flush matters because Run blocks next: a program reading the path through a pipe would
  // otherwise wait on a buffered line.
  std::cout << simulator.DevicePath() << std::endl;
  if (!OutputWatch(std::cout, std::cerr, "tarvo simulate").Good()) return 1;
  simulator.Run(stop);
  // Run returns nothing and also ends early when receiving fails, so the error text is what tells
  // a broken terminal from a normal stop.
  if (!simulator.Error().empty()) {
    std::cerr << "tarvo simulate: " << simulator.Error() << "\n";
    return 1;
  }
  std::cerr << "tarvo simulate: sent " << simulator.FixesSent() << " fixes, answered "
            << simulator.Protocol().CommandsAnswered() << " receiver commands and "
            << simulator.Protocol().RadioRequestsAcknowledged() << " radio requests ("
            << simulator.Protocol().FirmwareBlocks() << " firmware blocks), took "
            << simulator.Protocol().RtcmFrames() << " RTCM frames\n";
  return 0;
}

}  // namespace

void AddSimulateCommand(CLI::App& app, int& exit_status) {
  // The callback runs during parsing, after this function has returned, so its copy of the pointer
  // keeps the option targets alive. exit_status is held by reference and must outlive the parse.
  auto settings = std::make_shared<SimulatorSettings>();
  CLI::App* command = app.add_subcommand(
      "simulate", "Run a simulated survey receiver on a pseudo-terminal and print its path");
  command->add_option("--latitude", settings->latitude, "Base latitude, decimal degrees")
      ->capture_default_str()
      ->check(CLI::Range(-89.0, 89.0));
  command->add_option("--longitude", settings->longitude, "Base longitude, decimal degrees")
      ->capture_default_str()
      ->check(CLI::Range(-180.0, 180.0));
  command->add_option("--rate", settings->fixes_per_second, "Fixes per second")
      ->capture_default_str()
      ->check(CLI::Range(1, 10));
  command
      ->add_option("--duration", settings->duration_seconds,
                   "Stop after this many seconds (0: run until interrupted)")
      ->capture_default_str()
      ->check(NotNegative());
  command->callback([settings, &exit_status] { exit_status = RunSimulate(*settings); });
}

}  // namespace tarvo::tool
