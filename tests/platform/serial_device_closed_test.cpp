#include <gtest/gtest.h>

#include "tarvo/platform/serial_device.h"

namespace {

using platform::SerialDevice;

// Every backend: a device that is not open fails each operation and says why, without
// touching any port.
TEST(SerialDeviceClosed, OperationsFailWithoutTouchingAnything) {
  SerialDevice device;
  char buffer[4];
  EXPECT_EQ(device.Read(buffer, sizeof buffer), -1);
  EXPECT_EQ(device.Write(buffer, sizeof buffer), -1);
  EXPECT_EQ(device.WaitForInput(0), SerialDevice::WaitResult::kError);
  platform::SerialSettings settings;
  EXPECT_FALSE(device.GetSettings(settings));
  EXPECT_FALSE(device.SetSettings(settings));
  EXPECT_FALSE(device.SetDtr(true));
  EXPECT_FALSE(device.Drain(10));
  EXPECT_FALSE(device.Purge(true, true));
  EXPECT_FALSE(device.ClearErrors());
  EXPECT_TRUE(device.LastError());
  EXPECT_FALSE(device.IsGone());
  device.CancelWait();
  device.Close();
  EXPECT_FALSE(device.IsOpen());
}

}  // namespace
