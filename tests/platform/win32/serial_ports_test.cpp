/*
 * Checks how serial ports are listed from a registry key whose values hold port names. Most cases
 * write values into a scratch key under the current user and pass that key to the lister, so the
 * result does not depend on the machine's ports. The last test reads the system's own list and can
 * therefore check little beyond the form of the names.
 */
#include "tarvo/platform/serial_ports.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tarvo/platform/win32/registry_ports.h"

namespace {

using platform::SerialPortInfo;

std::vector<std::string> Devices(const std::vector<SerialPortInfo>& ports) {
  std::vector<std::string> devices;
  for (const SerialPortInfo& port : ports) devices.push_back(port.device);
  return devices;
}

// A key of the current user's, laid out as the system's serial port map, removed afterwards.
class RegistryPortsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's keys.
    path_ = "Software\\TarvoTest\\SerialPorts" + std::to_string(GetCurrentProcessId());
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key_, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    if (key_) RegCloseKey(key_);
    RegDeleteKeyA(HKEY_CURRENT_USER, path_.c_str());
  }
  void Value(const char* name, DWORD type, const std::string& data) {
    // The data is stored at exactly its own length, so a closing zero is written only if the
    // string contains one.
    ASSERT_EQ(RegSetValueExA(key_, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                             static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
  }

  std::string path_;
  HKEY key_ = nullptr;
};

TEST_F(RegistryPortsTest, PortNamesInNaturalOrder) {
  // The explicit length 6 keeps the zero in the data; built from the literal alone, the string
  // would end before it.
  Value("\\Device\\Serial0", REG_SZ, std::string("COM10\0", 6));
  Value("\\Device\\Serial1", REG_SZ, std::string("COM2\0", 5));
  Value("\\Device\\VCP0", REG_SZ, "COM3");  // data without the closing zero
  Value("\\Device\\ProlificSerial0", REG_SZ, std::string("COM100\0", 7));
  Value("\\Device\\Serial2", REG_SZ, std::string("COM2\0", 5));  // listed twice: once
  Value("\\Device\\Empty", REG_SZ, "");
  Value("\\Device\\Number", REG_DWORD, std::string("\x05\0\0\0", 4));

  const std::vector<SerialPortInfo> ports =
      platform::win32::SerialPortsListedIn(HKEY_CURRENT_USER, path_.c_str());
  // Numbers are compared as numbers: plain text order would put COM10 and COM100 before COM2. The
  // empty value and the REG_DWORD one yield no port.
  EXPECT_EQ(Devices(ports), (std::vector<std::string>{"COM2", "COM3", "COM10", "COM100"}));
  for (const SerialPortInfo& port : ports) {
    EXPECT_EQ(port.name, port.device);
    EXPECT_TRUE(port.by_id.empty() && port.by_path.empty() && port.subsystem.empty());
    EXPECT_FALSE(port.vendor_id.has_value());
  }
}

TEST_F(RegistryPortsTest, MissingKeyListsNone) {
  EXPECT_TRUE(platform::win32::SerialPortsListedIn(HKEY_CURRENT_USER, (path_ + "\\Missing").c_str())
                  .empty());
}

// Wine fills the system's map from the serial devices it finds at start-up (COM1 for
// /dev/ttyS0 in a fresh prefix).
TEST(SerialPorts, TheSystemsMapIsListed) {
  const std::vector<SerialPortInfo> ports = platform::ListSerialPorts();
  for (const SerialPortInfo& port : ports) {
    EXPECT_EQ(port.device.rfind("COM", 0), 0u) << port.device;
  }
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  // Only Wine's ntdll exports this function. A Windows machine may have no serial port at all, so
  // an empty list is accepted there.
  if (ntdll && GetProcAddress(ntdll, "wine_get_version")) {
    EXPECT_FALSE(ports.empty());
  }
}

}  // namespace
