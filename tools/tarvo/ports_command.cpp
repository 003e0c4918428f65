/*
 * Implements the ports subcommand: it takes one snapshot of the machine's serial ports and writes
 * each as a JSON line or as a short paragraph. Both forms show USB details only when the vendor
 * and product ids are both known. The exit status depends on whether the output could be written,
 * not on whether a port was found.
 */
#include <cstdio>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "tarvo/platform/serial_ports.h"
#include "tarvo/platform/terminal_text.h"
#include "tools/tarvo/commands.h"
#include "tools/tarvo/output_file.h"
#include "tools/tarvo/ports.h"

namespace tarvo::tool {
namespace {

// "0403", as lsusb and the udev names write a USB id.
std::string UsbId(int id) {
  // Room for seven digits and the terminator; snprintf cuts anything longer. Ids are padded to
  // four digits, so 0x403 gives "0403".
  char text[8];
  std::snprintf(text, sizeof text, "%04x", id);
  return text;
}

nlohmann::json PortJson(const platform::SerialPortInfo& port) {
  nlohmann::json json;
  json["class"] = "port";
  json["device"] = port.device;
  json["by_id"] = port.by_id;
  json["by_path"] = port.by_path;
  json["subsystem"] = port.subsystem;
  json["driver"] = port.driver;
  // Without both ids the USB keys are left out altogether, so a reader of the JSON must test for
  // them and not expect empty strings.
  if (port.vendor_id && port.product_id) {
    json["vendor_id"] = UsbId(*port.vendor_id);
    json["product_id"] = UsbId(*port.product_id);
    json["manufacturer"] = port.manufacturer;
    json["product"] = port.product;
    json["serial_number"] = port.serial_number;
    json["interface"] = port.interface;
    json["location"] = port.location;
  }
  return json;
}

// A paragraph per port:
//   /dev/ttyUSB0
//     USB 0403:6001 FTDI FT232R USB UART, serial number A50285BI, interface FT232R USB UART, at 1-2
//     driver ftdi_sio (usb-serial)
//     by-id   /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0
// The names and USB strings are the device's own (a USB adapter's descriptors say what it
// likes): shown with control characters escaped.
void PrintPort(const platform::SerialPortInfo& port, std::ostream& out) {
  const auto shown = [](const std::string& text) { return platform::TerminalSafe(text); };
  out << shown(port.device) << "\n";
  if (port.vendor_id && port.product_id) {
    out << "  USB " << UsbId(*port.vendor_id) << ":" << UsbId(*port.product_id);
    // Either string may be empty; the space is written with the text, so a missing one leaves no
    // double gap.
    for (const std::string& text : {port.manufacturer, port.product})
      if (!text.empty()) out << " " << shown(text);
    if (!port.serial_number.empty()) out << ", serial number " << shown(port.serial_number);
    if (!port.interface.empty()) out << ", interface " << shown(port.interface);
    out << ", at " << shown(port.location) << "\n";
  }
  out << "  driver " << (port.driver.empty() ? "none" : shown(port.driver)) << " ("
      << shown(port.subsystem) << ")\n";
  for (const std::string& name : port.by_id) out << "  by-id   " << shown(name) << "\n";
  for (const std::string& name : port.by_path) out << "  by-path " << shown(name) << "\n";
}

}  // namespace

int RunPorts(const PortsSettings& settings, std::ostream& out, std::ostream& err) {
  const std::vector<platform::SerialPortInfo> ports =
      platform::ListSerialPorts(settings.sys_root, settings.dev_root);
  OutputWatch output(out, err, "tarvo ports");
  for (const platform::SerialPortInfo& port : ports) {
    // dump() without an indent keeps each object on a single line, so the output can be read line
    // by line.
    if (settings.json)
      out << PortJson(port).dump() << "\n";
    else
      PrintPort(port, out);
  }
  // Finding nothing is no failure: the note goes to the error stream, the output stays empty and
  // the status is still 0.
  if (ports.empty()) err << "tarvo ports: no serial ports found\n";
  return output.Finish() ? 0 : 1;
}

void AddPortsCommand(CLI::App& app, int& exit_status) {
  // The callback runs after this function has returned, so it shares ownership of the settings the
  // options write to. `exit_status` is held by reference and must outlive the parse.
  auto settings = std::make_shared<PortsSettings>();
  CLI::App* command = app.add_subcommand(
      "ports", "List the serial ports of this machine, with their stable names and USB details");
  command->add_flag("--json", settings->json, "Print one JSON object per port");
  command->add_option("--sys", settings->sys_root, "Where sysfs is read (for a copy of one)")
      ->capture_default_str();
  command->add_option("--dev", settings->dev_root, "Where the device nodes are found")
      ->capture_default_str();
  command->callback(
      [settings, &exit_status] { exit_status = RunPorts(*settings, std::cout, std::cerr); });
}

}  // namespace tarvo::tool
