#include "tarvo/platform/serial_ports.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A machine's /sys and /dev laid out in a temporary folder as Linux shows them, symbolic links
// and all: an FTDI adapter, a u-blox receiver on CDC-ACM, a PC's UART behind the serial core
// (Linux 6.5 on), a legacy 8250 port with no UART, a virtual console and a pseudo-terminal.
class SerialPortsTest : public testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/tarvo-ports-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    root_ = folder;
    sys_ = root_ / "sys";
    dev_ = root_ / "dev";
    const std::string usb = "devices/pci0000:00/0000:00:14.0/usb1";

    // FTDI FT232R: the terminal hangs from the usb-serial port, under the interface.
    Folder(usb + "/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0");
    Link("class/tty/ttyUSB0", "../../" + usb + "/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0");
    Link(usb + "/1-2/1-2:1.0/ttyUSB0/tty/ttyUSB0/device", "../../../ttyUSB0");
    Link(usb + "/1-2/1-2:1.0/ttyUSB0/subsystem", "../../../../../../../bus/usb-serial");
    Link(usb + "/1-2/1-2:1.0/ttyUSB0/driver",
         "../../../../../../../bus/usb-serial/drivers/ftdi_sio");
    Attribute(usb + "/1-2/idVendor", "0403");
    Attribute(usb + "/1-2/idProduct", "6001");
    Attribute(usb + "/1-2/manufacturer", "FTDI");
    Attribute(usb + "/1-2/product", "FT232R USB UART");
    Attribute(usb + "/1-2/serial", "A50285BI");
    Attribute(usb + "/1-2/bNumInterfaces", " 1");
    Attribute(usb + "/1-2/1-2:1.0/interface", "FT232R USB UART");
    Node("ttyUSB0");
    Link("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "../../ttyUSB0", dev_);
    Link("serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0", "../../ttyUSB0", dev_);

    // u-blox 7 on CDC-ACM: the terminal hangs from the interface itself; no serial number,
    // two interfaces.
    Folder(usb + "/1-3/1-3:1.0/tty/ttyACM0");
    Link("class/tty/ttyACM0", "../../" + usb + "/1-3/1-3:1.0/tty/ttyACM0");
    Link(usb + "/1-3/1-3:1.0/tty/ttyACM0/device", "../../../1-3:1.0");
    Link(usb + "/1-3/1-3:1.0/subsystem", "../../../../../../bus/usb");
    Link(usb + "/1-3/1-3:1.0/driver", "../../../../../../bus/usb/drivers/cdc_acm");
    Attribute(usb + "/1-3/idVendor", "1546");
    Attribute(usb + "/1-3/idProduct", "01a7");
    Attribute(usb + "/1-3/manufacturer", "u-blox AG - www.u-blox.com");
    Attribute(usb + "/1-3/product", "u-blox 7 - GPS/GNSS Receiver");
    Attribute(usb + "/1-3/bNumInterfaces", " 2");
    Node("ttyACM0");
    Link("serial/by-id/usb-u-blox_AG_-_www.u-blox.com_u-blox_7_-_GPS_GNSS_Receiver-if00",
         "../../ttyACM0", dev_);
    Link("serial/by-path/pci-0000:00:14.0-usb-0:3:1.0", "../../ttyACM0", dev_);

    // A PC's UART: port and controller of the serial core under the PNP device.
    const std::string uart = "devices/pnp0/00:00/00:00:0/00:00:0.0";
    Folder(uart + "/tty/ttyS0");
    Link("class/tty/ttyS0", "../../" + uart + "/tty/ttyS0");
    Link(uart + "/tty/ttyS0/device", "../../../00:00:0.0");
    Link(uart + "/subsystem", "../../../../../bus/serial-base");
    Link("devices/pnp0/00:00/00:00:0/subsystem", "../../../../bus/serial-base");
    Link("devices/pnp0/00:00/subsystem", "../../../bus/pnp");
    Link("devices/pnp0/00:00/driver", "../../../bus/pnp/drivers/serial");
    Node("ttyS0");

    // A legacy 8250 port: a platform device, there whether or not a UART is.
    const std::string legacy = "devices/platform/serial8250/serial8250:0/serial8250:0.1";
    Folder(legacy + "/tty/ttyS1");
    Link("class/tty/ttyS1", "../../" + legacy + "/tty/ttyS1");
    Link(legacy + "/tty/ttyS1/device", "../../../serial8250:0.1");
    Link(legacy + "/subsystem", "../../../../../bus/serial-base");
    Link("devices/platform/serial8250/serial8250:0/subsystem", "../../../../bus/serial-base");
    Link("devices/platform/serial8250/subsystem", "../../../bus/platform");
    Node("ttyS1");

    // Terminals with no device behind them.
    for (const char* name : {"tty0", "console", "ptmx"}) {
      Folder(std::string("devices/virtual/tty/") + name);
      Link(std::string("class/tty/") + name, std::string("../../devices/virtual/tty/") + name);
      Node(name);
    }
    for (const char* bus : {"usb-serial/drivers/ftdi_sio", "usb/drivers/cdc_acm",
                            "pnp/drivers/serial", "serial-base", "platform"})
      Folder(std::string("bus/") + bus);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Folder(const std::string& path) { fs::create_directories(sys_ / path); }
  void Attribute(const std::string& path, const std::string& value) {
    fs::create_directories((sys_ / path).parent_path());
    std::ofstream(sys_ / path) << value << "\n";
  }
  void Link(const std::string& path, const std::string& target) { Link(path, target, sys_); }
  void Link(const std::string& path, const std::string& target, const fs::path& root) {
    fs::create_directories((root / path).parent_path());
    fs::create_symlink(target, root / path);
  }
  // A device node stands in as a plain file: the listing only asks that it exists.
  void Node(const std::string& name) {
    fs::create_directories(dev_);
    std::ofstream(dev_ / name);
  }

  fs::path root_;
  fs::path sys_;
  fs::path dev_;
};

TEST_F(SerialPortsTest, UsbAdaptersAndUartsWithEveryDetail) {
  const auto ports = platform::ListSerialPorts(sys_.string(), dev_.string());
  ASSERT_EQ(ports.size(), 3u);  // sorted by device: ttyACM0, ttyS0, ttyUSB0

  const platform::SerialPortInfo& ublox = ports[0];
  EXPECT_EQ(ublox.device, (dev_ / "ttyACM0").string());
  EXPECT_EQ(ublox.name, "ttyACM0");
  EXPECT_EQ(ublox.subsystem, "usb");
  EXPECT_EQ(ublox.driver, "cdc_acm");
  EXPECT_EQ(ublox.vendor_id, 0x1546);
  EXPECT_EQ(ublox.product_id, 0x01a7);
  EXPECT_EQ(ublox.manufacturer, "u-blox AG - www.u-blox.com");
  EXPECT_EQ(ublox.product, "u-blox 7 - GPS/GNSS Receiver");
  EXPECT_EQ(ublox.serial_number, "");
  EXPECT_EQ(ublox.interface, "");
  EXPECT_EQ(ublox.location, "1-3:1.0");  // two interfaces: the interface tells it apart
  EXPECT_EQ(ublox.by_id,
            std::vector<std::string>{
                (dev_ / "serial/by-id/usb-u-blox_AG_-_www.u-blox.com_u-blox_7_-_GPS_GNSS_Receiver-"
                        "if00")
                    .string()});
  EXPECT_EQ(ublox.by_path, std::vector<std::string>{
                               (dev_ / "serial/by-path/pci-0000:00:14.0-usb-0:3:1.0").string()});

  const platform::SerialPortInfo& uart = ports[1];
  EXPECT_EQ(uart.device, (dev_ / "ttyS0").string());
  EXPECT_EQ(uart.subsystem, "pnp");
  EXPECT_EQ(uart.driver, "serial");
  EXPECT_FALSE(uart.vendor_id);
  EXPECT_FALSE(uart.product_id);
  EXPECT_TRUE(uart.by_id.empty());
  EXPECT_TRUE(uart.by_path.empty());

  const platform::SerialPortInfo& ftdi = ports[2];
  EXPECT_EQ(ftdi.device, (dev_ / "ttyUSB0").string());
  EXPECT_EQ(ftdi.subsystem, "usb-serial");
  EXPECT_EQ(ftdi.driver, "ftdi_sio");
  EXPECT_EQ(ftdi.vendor_id, 0x0403);
  EXPECT_EQ(ftdi.product_id, 0x6001);
  EXPECT_EQ(ftdi.manufacturer, "FTDI");
  EXPECT_EQ(ftdi.product, "FT232R USB UART");
  EXPECT_EQ(ftdi.serial_number, "A50285BI");
  EXPECT_EQ(ftdi.interface, "FT232R USB UART");
  EXPECT_EQ(ftdi.location, "1-2");
  EXPECT_EQ(ftdi.by_id,
            std::vector<std::string>{
                (dev_ / "serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0").string()});
  EXPECT_EQ(ftdi.by_path,
            std::vector<std::string>{
                (dev_ / "serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0").string()});
}

TEST_F(SerialPortsTest, PortsWithoutTheirNodeOrWithBrokenAttributesStillListSafely) {
  // The adapter unplugged between the two reads: its node gone, its sysfs entry still there.
  fs::remove(dev_ / "ttyUSB0");
  // Attributes a flaky adapter reports badly.
  const std::string usb = "devices/pci0000:00/0000:00:14.0/usb1/1-3";
  Attribute(usb + "/idVendor", "not hex");
  Attribute(usb + "/idProduct", "123456");
  const auto ports = platform::ListSerialPorts(sys_.string(), dev_.string());
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(ports[0].name, "ttyACM0");
  EXPECT_FALSE(ports[0].vendor_id);
  EXPECT_FALSE(ports[0].product_id);
  EXPECT_EQ(ports[0].product, "u-blox 7 - GPS/GNSS Receiver");
  EXPECT_EQ(ports[1].name, "ttyS0");
}

TEST_F(SerialPortsTest, MissingFoldersListNothing) {
  EXPECT_TRUE(platform::ListSerialPorts((root_ / "none").string(), dev_.string()).empty());
}

// tty0 to tty63 (virtual consoles), the console, the pseudo-terminal multiplexer.
bool IsVirtualTerminal(const std::string& name) {
  if (name == "console" || name == "ptmx" || name == "tty") return true;
  return name.rfind("tty", 0) == 0 && name.find_first_not_of("0123456789", 3) == std::string::npos;
}

TEST(SerialPorts, ThisMachineListsNoVirtualTerminals) {
  for (const platform::SerialPortInfo& port : platform::ListSerialPorts()) {
    EXPECT_EQ(port.device, "/dev/" + port.name);
    EXPECT_TRUE(std::filesystem::exists(port.device)) << port.device;
    EXPECT_NE(port.subsystem, "platform") << port.device;
    EXPECT_FALSE(IsVirtualTerminal(port.name)) << port.device;
  }
}

}  // namespace
