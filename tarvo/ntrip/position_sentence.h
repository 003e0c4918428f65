#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace tarvo::ntrip {

/// A GGA sentence (CR LF included) for a fixed position, at the UTC time given: what a client
/// without a receiver sends a caster whose mount point wants a position (a virtual reference
/// station is made near it).
///   $GPGGA,102030.00,6129.842,N,02345.612,E,1,12,1.0,0.0,M,0.0,M,,*5C
std::string PositionSentence(double latitude, double longitude, std::time_t utc);

/// Whether a receiver's sentence, as the port gave it, is a GGA that may go to a caster as the
/// receiver's position: any talker's GGA that the library's decoder takes (a wrong checksum
/// refuses it) and whose position is usable (tarvo::nmea::IsUsablePosition). A GGA of fix
/// quality 0, or without a latitude or longitude, never goes: the caster would make its
/// corrections for a place the receiver is not known to be at.
bool IsPositionToSend(std::string_view sentence);

}  // namespace tarvo::ntrip
