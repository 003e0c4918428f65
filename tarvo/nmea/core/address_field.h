#pragma once

#include <string>

namespace tarvo::nmea {

/// A sentence's address field split into its talker and its mnemonic: "GPGGA" is "GP" and
/// "GGA"; every proprietary address ("PGRME", "PTNL") is talker "P" and mnemonic "P"; an
/// address of three characters or fewer is all mnemonic.
struct AddressParts {
  /// "GP" in "GPGGA"; "P" for a proprietary address; empty for three characters or fewer.
  std::string talker;
  std::string mnemonic;  ///< "GGA" in "GPGGA"; "P" for a proprietary address
};

AddressParts SplitAddress(const std::string& address);

}  // namespace tarvo::nmea
