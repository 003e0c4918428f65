#pragma once

namespace tarvo::nmea {

// The value of a hexadecimal digit of either case, or -1.
int HexDigitValue(char digit);

}  // namespace tarvo::nmea
