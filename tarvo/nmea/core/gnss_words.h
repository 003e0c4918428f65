#pragma once

#include <string>

// Plain-English words for the codes that NMEA 2.3 and later added to GNSS sentences.
namespace tarvo::nmea {

/// The mode indicator letter of RMC, GLL, VTG, GNS: "A" autonomous, "D" differential, ...;
/// "unknown mode X" for a letter outside the list.
std::string ModeIndicatorWords(const std::string& letter);

/// The navigational status letter of RMC (NMEA 4.10): "S" safe, "C" caution, "U" unsafe,
/// "V" not valid.
std::string NavigationalStatusWords(const std::string& letter);

/// The GNSS system id of GSA and GSV (NMEA 4.10/4.11): 1 GPS, 2 GLONASS, 3 Galileo, 4 BeiDou,
/// 5 QZSS, 6 NavIC; "system N" for another number.
std::string SystemIdWords(int system_id);

/// The satellite system a GSV's talker reports: "GPS" for GP, "GLONASS" for GL, "Galileo" for
/// GA, "BeiDou" for GB and BD, "QZSS" for GQ and QZ, "NavIC" for GI, "GNSS" for GN (several
/// systems in one view); empty for any other talker.
std::string SystemOfTalker(const std::string& talker);

}  // namespace tarvo::nmea
