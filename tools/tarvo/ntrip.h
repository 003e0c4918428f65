#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "tarvo/ntrip/client.h"
#include "tarvo/ntrip/request.h"
#include "tools/tarvo/port_options.h"

namespace tarvo::tool {

struct NtripSettings {
  std::string caster;  // HOST[:PORT]
  bool source_table = false;
  std::string mount;
  bool nearest = false;  // the mount point nearest to --latitude/--longitude
  std::string user;
  std::string password_file;  // empty: TARVO_NTRIP_PASSWORD
  int revision = 2;
  bool tls = false;  // also on for port 443
  std::string trusted_certificates;
  PortOptions port;    // corrections into the receiver when a device is given
  std::string output;  // else into this file; "-" or empty: standard output
  std::optional<double> latitude;
  std::optional<double> longitude;
  double position_interval_seconds = 10;
  bool send_position = false;   // even when the mount point does not ask for it
  double duration_seconds = 0;  // 0: until stopped
  double first_backoff_seconds = 1;
  std::size_t source_table_limit = tarvo::ntrip::kLargestSourceTable;  // bytes taken at most
  bool verbose = false;
};

// Runs `tarvo ntrip`: lists the source table, or streams a mount point's corrections into the
// receiver's port or a file with a live status line on `err`. Returns the exit status.
int RunNtrip(const NtripSettings& settings, std::ostream& out, std::ostream& err,
             const std::atomic<bool>& stop);

}  // namespace tarvo::tool
