#include "tarvo/ntrip/position_sentence.h"

#include <cmath>
#include <cstdio>

#include "tarvo/nmea/core/sentence.h"
#include "tarvo/nmea/dispatcher/fix.h"
#include "tarvo/nmea/sentences/gga.h"

namespace tarvo::ntrip {

std::string PositionSentence(double latitude, double longitude, std::time_t utc) {
  // The time of day alone, by arithmetic: gmtime_r would share the C library's time-zone state
  // with other threads' local-time conversions.
  const long long day_second = (static_cast<long long>(utc) % 86400 + 86400) % 86400;
  const int hour = static_cast<int>(day_second / 3600);
  const int minute = static_cast<int>(day_second / 60 % 60);
  const int second = static_cast<int>(day_second % 60);
  const double lat = std::fabs(latitude);
  const double lon = std::fabs(longitude);
  // Minutes are rounded first, so that 59.9999 never prints as 60.0000.
  const long lat_minutes = std::lround(lat * 60 * 10000);
  const long lon_minutes = std::lround(lon * 60 * 10000);
  char body[128];
  std::snprintf(
      body, sizeof body,
      "GPGGA,%02d%02d%02d.00,%02ld%02ld.%04ld,%c,%03ld%02ld.%04ld,%c,1,12,1.0,0.0,M,0.0,M,,", hour,
      minute, second, lat_minutes / 600000, lat_minutes / 10000 % 60, lat_minutes % 10000,
      latitude < 0 ? 'S' : 'N', lon_minutes / 600000, lon_minutes / 10000 % 60, lon_minutes % 10000,
      longitude < 0 ? 'W' : 'E');
  unsigned char sum = 0;
  for (const char* c = body; *c != '\0'; ++c) sum ^= static_cast<unsigned char>(*c);
  char sentence[160];
  std::snprintf(sentence, sizeof sentence, "$%s*%02X\r\n", body, sum);
  return sentence;
}

bool IsPositionToSend(std::string_view sentence) {
  // "$GPGGA,..." and the like: any talker's GGA.
  if (sentence.size() <= 7 || sentence[0] != '$' || sentence.substr(3, 4) != "GGA,") return false;
  CSENTENCE text;
  text = std::string(sentence);
  GGA gga;
  return gga.Parse(text) == 1 && tarvo::nmea::IsUsablePosition(gga, gga.Position);
}

}  // namespace tarvo::ntrip
