/*
 * Hands TemperatureDecoder the MTW name and the word for water.
 */
#include "tarvo/nmea/sentences/mtw.h"

MTW::MTW() : TemperatureDecoder("MTW") {}

std::string MTW::PlainEnglish() const {
  return Describe("water");
}
