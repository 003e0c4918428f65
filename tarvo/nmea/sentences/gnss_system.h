#pragma once

namespace tarvo::nmea {

/// The satellite systems by the ids of NMEA 4.10 (1 GPS, 2 GLONASS, 3 Galileo, 4 BeiDou,
/// 5 QZSS, 6 NavIC), which is also the order of GNS's mode letters. The name of an id, or
/// "an unknown system".
const char* GnssSystemName(int system_id);

/// What a fix mode letter of GNS (and THS's mode indicator, whose letters are a subset) means:
/// "autonomous", "differential", ...; empty for a letter not known here.
const char* FixModeName(char letter);

}  // namespace tarvo::nmea
