/*
 * Splits an address by counting back from its end; the test for "P" comes first, so "PX" is
 * proprietary, not a short mnemonic.
 */
#include "tarvo/nmea/core/address_field.h"

namespace tarvo::nmea {

AddressParts SplitAddress(const std::string& address) {
  if (!address.empty() && address.front() == 'P') return {"P", "P"};
  if (address.size() <= 3) return {"", address};
  const std::size_t mnemonic_start = address.size() - 3;
  return {address.substr(0, mnemonic_start), address.substr(mnemonic_start)};
}

}  // namespace tarvo::nmea
