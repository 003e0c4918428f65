#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A serial port of this machine as pyserial's list_ports describes it. The USB members are
/// empty for a port that is no USB adapter.
struct SerialPortInfo {
  std::string device;                ///< the device node, e.g. "/dev/ttyUSB0"
  std::string name;                  ///< the kernel's name for it, e.g. "ttyUSB0"
  std::vector<std::string> by_id;    ///< stable names under serial/by-id that lead to it
  std::vector<std::string> by_path;  ///< stable names under serial/by-path that lead to it
  std::string subsystem;             ///< the bus of its device: "usb-serial", "usb", "pnp", ...
  std::string driver;                ///< the driver bound to its device: "ftdi_sio", "cdc_acm"
  std::optional<int> vendor_id;      ///< USB vendor id
  std::optional<int> product_id;     ///< USB product id
  std::string manufacturer;          ///< USB manufacturer string
  std::string product;               ///< USB product string
  std::string serial_number;         ///< USB serial number string
  std::string interface;             ///< USB interface string
  std::string location;              ///< USB bus position: "1-2", or "1-2:1.0" on a device of
                                     ///< several interfaces
};

/// The serial ports of this machine, sorted by device name: the terminals the kernel lists
/// with a real device behind them. Virtual terminals, pseudo-terminals and the console have
/// none; legacy ports of a platform driver (ttyS0 to ttyS31 of the 8250 driver, present
/// whether or not a UART is there) are left out too, as pyserial does. `sys_root` and
/// `dev_root` are where sysfs and the device nodes are found, so that a copy of either can be
/// read instead. Folders that cannot be read give fewer ports, never an error.
///
/// On Windows the roots are not used: the ports are those the system's serial port map
/// (HKLM\HARDWARE\DEVICEMAP\SERIALCOMM) lists, in natural order (COM2 before COM10), with
/// device and name both the port's name ("COM3") and the other members empty. Wine lists the
/// ports it found or was configured with (HKLM\Software\Wine\Ports) when it started, not
/// links made by hand in its dosdevices folder.
std::vector<SerialPortInfo> ListSerialPorts(const std::string& sys_root = "/sys",
                                            const std::string& dev_root = "/dev");

}  // namespace platform
