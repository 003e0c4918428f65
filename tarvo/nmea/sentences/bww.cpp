/*
 * Reuses the origin and destination bearing decoder under the mnemonic BWW, starting emptied.
 */
#include "tarvo/nmea/sentences/bww.h"

BWW::BWW() : OriginDestinationBearing("BWW") {
  Empty();
}
