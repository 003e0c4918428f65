// Reads a log of AIS sentences ("!AIVDM") and lists the stations heard, by MMSI, with what
// their messages said last: name, call sign, ship type and position.
//
//   vessel_list [FILE]    (default: the recorded AIS traffic kept with the sources)

#include <cstdio>
#include <fstream>
#include <string>

#include <tarvo/tarvo.h>

#ifndef TARVO_DEFAULT_AIS_LOG
#define TARVO_DEFAULT_AIS_LOG "real_traffic.nmea"
#endif

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : TARVO_DEFAULT_AIS_LOG;
  std::ifstream log(path);
  if (!log) {
    std::fprintf(stderr, "vessel_list: cannot open %s\n", path.c_str());
    return 1;
  }
  CNMEA0183 nmea;
  tarvo::nmea::ais::VesselTable vessels;
  std::string line;
  while (std::getline(log, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    nmea << (line + "\r\n").c_str();
    if (nmea.Parse() && nmea.LastAisMessage()) vessels.Take(*nmea.LastAisMessage());
  }

  for (const tarvo::nmea::ais::Vessel* vessel : vessels.Vessels()) {
    std::printf("%09d  %-20s  %-7s  %-28s", vessel->Mmsi, vessel->Name.c_str(),
                vessel->CallSign.c_str(),
                vessel->ShipType ? tarvo::nmea::ais::ShipTypeText(*vessel->ShipType) : "");
    if (vessel->Latitude && vessel->Longitude)
      std::printf("  %10.5f %11.5f", *vessel->Latitude, *vessel->Longitude);
    std::printf("\n");
  }
  std::printf("%zu stations\n", vessels.Size());
  return 0;
}
