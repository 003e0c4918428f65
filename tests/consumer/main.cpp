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

  // An AIS position report, and the table of vessels an application keeps from it.
  nmea << "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\r\n";
  if (nmea.Parse() != 1 || nmea.LastAisMessage() == nullptr) return 4;
  tarvo::nmea::ais::VesselTable vessels;
  vessels.Take(*nmea.LastAisMessage());
  const tarvo::nmea::ais::Vessel* vessel = vessels.Find(371798000);
  if (vessel == nullptr || !vessel->Latitude || std::fabs(*vessel->Latitude - 48.381633) > 1e-6)
    return 5;
  std::printf("consumer: %s\n", nmea.LastAisMessage()->PlainEnglish().c_str());
  return 0;
}
