#pragma once

#include <ostream>
#include <string>

namespace tarvo::tool {

struct PortsSettings {
  bool json = false;
  std::string sys_root = "/sys";  // where sysfs is read
  std::string dev_root = "/dev";  // where the device nodes are found
};

// Lists the machine's serial ports, one paragraph (or one JSON object) each. Returns the exit
// status.
int RunPorts(const PortsSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace tarvo::tool
