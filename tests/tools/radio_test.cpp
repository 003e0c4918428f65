#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tarvo/platform/resources.h"
#include "tools/support/running_simulator.h"
#include "tools/tarvo/radio.h"
#include "tools/tarvo/simulator.h"

namespace {

using tarvo::tool::RadioSettings;
using SimulatorThread = test_support::RunningSimulator;

TEST(RadioCommand, FirmwareUploadRunsToCompletion) {
  // A radio image linked into the resource chain as the library's own would be.
  std::vector<unsigned char> image(65536);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned char>(i * 7);
  const platform::ResourceModule module("test firmware",
                                        {{"IDR_RADF", 1000, image.data(), image.size()}});
  const platform::ResourceChainLink link(module);

  for (bool via_receiver : {false, true}) {
    SimulatorThread running(30);
    RadioSettings settings;
    settings.device = running.simulator.DevicePath();
    settings.firmware_type = 0;
    settings.via_receiver = via_receiver;
    settings.progress = false;
    std::ostringstream out, err;
    ASSERT_EQ(tarvo::tool::RunRadio(settings, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "firmware type 0: 65536 bytes uploaded, upload complete\n");
    running.Stop();
    EXPECT_EQ(running.simulator.Protocol().FirmwareBlocks(), 512) << via_receiver;
  }
}

TEST(RadioCommand, TextCommandsAndSequencesAreAcknowledged) {
  SimulatorThread running(30);
  RadioSettings settings;
  settings.device = running.simulator.DevicePath();
  settings.texts = {"SI", "RH,B1,B2,B3"};
  settings.query = true;
  settings.program = "write";
  settings.progress = false;
  std::ostringstream out, err;
  ASSERT_EQ(tarvo::tool::RunRadio(settings, out, err), 0) << err.str();
  EXPECT_EQ(out.str(),
            "SI: answered 06\nRH,B1,B2,B3: answered 06\nquery: answered 06\n"
            "programming sequence \"write\": 47 steps sent\n");
}

TEST(RadioCommand, ReportsWhatItCannotDo) {
  SimulatorThread running(30);
  RadioSettings settings;
  settings.device = running.simulator.DevicePath();
  settings.firmware_type = 3;  // a radio type without an image
  std::ostringstream out, err;
  EXPECT_EQ(tarvo::tool::RunRadio(settings, out, err), 1);
  EXPECT_EQ(err.str(), "tarvo radio: no firmware image for type 3\n");

  settings.device = "/dev/tarvo-no-such-device";
  std::ostringstream missing;
  EXPECT_EQ(tarvo::tool::RunRadio(settings, out, missing), 1);
  EXPECT_EQ(missing.str(), "tarvo radio: cannot open /dev/tarvo-no-such-device\n");
}

}  // namespace
