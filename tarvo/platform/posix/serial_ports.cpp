#include "tarvo/platform/serial_ports.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The first line of a sysfs attribute, without surrounding blanks; empty when it is missing.
std::string Attribute(const fs::path& folder, const char* name) {
  std::ifstream file(folder / name);
  std::string line;
  std::getline(file, line);
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

std::optional<int> HexAttribute(const fs::path& folder, const char* name) {
  const std::string text = Attribute(folder, name);
  if (text.empty() || text.size() > 4 ||
      text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    return std::nullopt;
  return std::stoi(text, nullptr, 16);
}

// The name of the folder a link leads to ("usb-serial" for .../bus/usb-serial); empty when
// the link is missing.
std::string LinkTargetName(const fs::path& link) {
  std::error_code error;
  const fs::path target = fs::canonical(link, error);
  return error ? "" : target.filename().string();
}

// The links of a folder such as /dev/serial/by-id, each with the device node it leads to.
std::vector<std::pair<fs::path, fs::path>> StableNames(const fs::path& folder) {
  std::vector<std::pair<fs::path, fs::path>> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    std::error_code unresolved;
    const fs::path target = fs::canonical(entry.path(), unresolved);
    if (!unresolved) names.emplace_back(entry.path(), target);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void AddUsbDetails(SerialPortInfo& port, const fs::path& interface_folder) {
  const fs::path device_folder = interface_folder.parent_path();
  port.vendor_id = HexAttribute(device_folder, "idVendor");
  port.product_id = HexAttribute(device_folder, "idProduct");
  port.manufacturer = Attribute(device_folder, "manufacturer");
  port.product = Attribute(device_folder, "product");
  port.serial_number = Attribute(device_folder, "serial");
  port.interface = Attribute(interface_folder, "interface");
  // An adapter of several ports (FT4232) tells them apart by interface.
  const std::string interfaces = Attribute(device_folder, "bNumInterfaces");
  const bool several = !interfaces.empty() && interfaces != "1";
  port.location = (several ? interface_folder : device_folder).filename().string();
}

}  // namespace

std::vector<SerialPortInfo> ListSerialPorts(const std::string& sys_root,
                                            const std::string& dev_root) {
  const fs::path dev(dev_root);
  const auto by_id = StableNames(dev / "serial" / "by-id");
  const auto by_path = StableNames(dev / "serial" / "by-path");
  std::vector<SerialPortInfo> ports;
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(sys_root) / "class" / "tty", error)) {
    std::error_code unresolved;
    fs::path device_folder = fs::canonical(entry.path() / "device", unresolved);
    if (unresolved) continue;  // a virtual terminal, a pseudo-terminal, the console
    SerialPortInfo port;
    port.name = entry.path().filename().string();
    port.subsystem = LinkTargetName(device_folder / "subsystem");
    // Since Linux 6.5 a UART's terminal hangs from a port and a controller of the serial core
    // ("serial-base"); the hardware is the controller's parent.
    for (int level = 0; level < 2 && port.subsystem == "serial-base"; ++level) {
      device_folder = device_folder.parent_path();
      port.subsystem = LinkTargetName(device_folder / "subsystem");
    }
    if (port.subsystem == "platform") continue;  // a legacy port that may have no UART
    const fs::path node = dev / port.name;
    if (!fs::exists(node, unresolved)) continue;
    port.device = node.string();
    port.driver = LinkTargetName(device_folder / "driver");
    if (port.subsystem == "usb-serial")
      AddUsbDetails(port, device_folder.parent_path());
    else if (port.subsystem == "usb")
      AddUsbDetails(port, device_folder);
    const fs::path real_node = fs::canonical(node, unresolved);
    for (const auto& [link, target] : by_id)
      if (target == real_node) port.by_id.push_back(link.string());
    for (const auto& [link, target] : by_path)
      if (target == real_node) port.by_path.push_back(link.string());
    ports.push_back(std::move(port));
  }
  std::sort(ports.begin(), ports.end(),
            [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.device < b.device; });
  return ports;
}

}  // namespace platform
