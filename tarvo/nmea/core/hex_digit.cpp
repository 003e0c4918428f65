/*
 * Maps one character to 0 through 15 by range tests: 'b' gives 98 - 97 + 10 = 11.
 */
#include "tarvo/nmea/core/hex_digit.h"

namespace tarvo::nmea {

int HexDigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

}  // namespace tarvo::nmea
