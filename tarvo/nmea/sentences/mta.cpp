/*
 * Hands TemperatureDecoder the MTA name and the word for air.
 */
#include "tarvo/nmea/sentences/mta.h"

MTA::MTA() : TemperatureDecoder("MTA") {}

std::string MTA::PlainEnglish() const {
  return Describe("air");
}
