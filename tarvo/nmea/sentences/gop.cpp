/*
 * Inherits its whole layout; the constructor sets only the mnemonic.
 */
#include "tarvo/nmea/sentences/gop.h"

GOP::GOP() {
  Mnemonic = "GOP";
}
