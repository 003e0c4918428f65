/*
 * Converts between hexadecimal text and numbers, answering 0 for a null pointer before a
 * string_view is made from it.
 */
#include "tarvo/nmea/core/hex.h"

#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/platform/format.h"

unsigned long HexValue(const char* text) {
  return text == nullptr ? 0 : tarvo::nmea::ReadHex(text);
}

std::string Hex(unsigned long value) {
  return platform::Format("%04lX", value);
}
