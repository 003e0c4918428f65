/*
 * Turns system ids and fix mode letters into fixed English words for sentence descriptions.
 */
#include "tarvo/nmea/sentences/gnss_system.h"

namespace tarvo::nmea {

const char* GnssSystemName(int system_id) {
  switch (system_id) {
    case 1:
      return "GPS";
    case 2:
      return "GLONASS";
    case 3:
      return "Galileo";
    case 4:
      return "BeiDou";
    case 5:
      return "QZSS";
    case 6:
      return "NavIC";
  }
  // Fits after "of" in GRS's text, so an id such as 0 or 9 still gives a readable sentence.
  return "an unknown system";
}

const char* FixModeName(char letter) {
  switch (letter) {
    case 'N':
      return "no fix";
    case 'A':
      return "autonomous";
    case 'D':
      return "differential";
    case 'P':
      return "precise";
    case 'R':
      return "RTK fixed";
    case 'F':
      return "RTK float";
    case 'E':
      return "estimated (dead reckoning)";
    case 'M':
      return "manual input";
    case 'S':
      return "simulator";
    case 'V':
      return "not valid";
  }
  // An empty string, not null, so callers can append it without a check.
  return "";
}

}  // namespace tarvo::nmea
