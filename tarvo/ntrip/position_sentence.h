#pragma once

#include <ctime>
#include <string>

namespace tarvo::ntrip {

/// A GGA sentence (CR LF included) for a fixed position, at the UTC time given: what a client
/// without a receiver sends a caster whose mount point wants a position (a virtual reference
/// station is made near it).
///   $GPGGA,102030.00,6129.842,N,02345.612,E,1,12,1.0,0.0,M,0.0,M,,*5C
std::string PositionSentence(double latitude, double longitude, std::time_t utc);

}  // namespace tarvo::ntrip
