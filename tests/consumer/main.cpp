// A user's program built against the installed package.
#include <cmath>
#include <cstdio>

#include <tarvo/tarvo.h>

int main() {
  CNMEA0183 nmea;
  nmea << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
  if (nmea.Parse() != 1) return 1;
  const GGA& gga = nmea.GGADecoder;
  if (gga.SatellitesInUse != 8 || std::fabs(gga.AltitudeMeters - 545.4) > 1e-9) return 2;
  if (gga.Position.Latitude.Hemisphere != NORTH) return 3;
  std::printf("consumer: %s\n", nmea.PlainEnglishText.c_str());
  return 0;
}
