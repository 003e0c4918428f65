/*
 * Binds the shared serial options to a PortOptions and turns the parsed values into the settings a
 * port is opened with. CLI11 writes through references to that object, so it must outlive the
 * parse, and Connection() should be called after it.
 */
#include "tools/tarvo/port_options.h"

#include <map>

#include "tarvo/platform/format.h"

namespace tarvo::tool {
namespace {

const std::map<std::string, int> kParities = {
    {"none", 0}, {"even", 1}, {"odd", 2}, {"mark", 3}, {"space", 4}};

}  // namespace

_DcdTx PortOptions::Connection() const {
  _DcdTx connection;
  connection.strPort = device;
  connection.dwBaudRate = static_cast<std::uint32_t>(baud);
  connection.nByteSize = 8;
  // at() throws for a name outside the map; the IsMember check below admits the same five names.
  connection.nParity = kParities.at(parity);
  // A code, not a count: 0 selects one stop bit.
  connection.nStopBits = 0;
  connection.bRtsCts = rts_cts ? 1 : 0;
  return connection;
}

void AddPortOptions(CLI::App& command, PortOptions& options, bool required) {
  command.add_option("--port", options.device, "Serial device, e.g. /dev/ttyUSB0")
      ->required(required);
  command.add_option("--baud", options.baud, "Bit rate")->capture_default_str();
  command.add_option("--parity", options.parity, "Parity")
      ->capture_default_str()
      ->check(CLI::IsMember({"none", "even", "odd", "mark", "space"}));
  command.add_flag("--rtscts", options.rts_cts, "RTS/CTS hardware handshake");
}

void AddReconnectOption(CLI::App& command, PortOptions& options) {
  command.add_flag("--reconnect", options.reconnect,
                   "When the device goes away, wait for it to come back under the same name "
                   "and go on");
}

std::string AbsenceText(std::chrono::steady_clock::duration absence) {
  return platform::Format("%.1f s", std::chrono::duration<double>(absence).count());
}

}  // namespace tarvo::tool
