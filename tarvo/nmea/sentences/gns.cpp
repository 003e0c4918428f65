/*
 * Maps the multi-system fix sentence to members and words it with one mode per satellite system.
 * The mode string is the shared state: a letter's place identifies its system, and lookup, wording
 * and validity all read it. Most numbers are optional, so absent values are left out of the text.
 */
#include "tarvo/nmea/sentences/gns.h"

#include "tarvo/nmea/core/fix_words.h"
#include "tarvo/nmea/sentences/gnss_system.h"
#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

GNS::GNS() : TableDecoder("GNS") {
  Empty();
}

const FieldTable<GNS>& GNS::Fields() {
  static const FieldTable<GNS> table{
      TimeTextField(&GNS::UtcText, 1, "UtcText"),
      TimeField(&GNS::FixTime, 1, "FixTime"),
      OptionalField(&GNS::Position, 2, "Position", PositionCodec{}),
      TextField(&GNS::ModeIndicators, 6, "ModeIndicators"),
      OptionalField(&GNS::SatellitesInUse, 7, "SatellitesInUse"),
      OptionalField(&GNS::HorizontalDilution, 8, "HorizontalDilution"),
      OptionalField(&GNS::AltitudeMeters, 9, "AltitudeMeters"),
      OptionalField(&GNS::GeoidSeparationMeters, 10, "GeoidSeparationMeters"),
      OptionalField(&GNS::DifferentialAgeSeconds, 11, "DifferentialAgeSeconds"),
      OptionalField(&GNS::DifferentialStationId, 12, "DifferentialStationId"),
      OptionalField(&GNS::NavigationalStatus, 13, "NavigationalStatus"),
  };
  return table;
}

char GNS::ModeOfSystem(int system_id) const {
  // The test for ids below 1 comes first, so the cast never sees a negative number. With ANNN, id
  // 1 gives A, id 4 gives N and id 5 gives 0.
  if (system_id < 1 || static_cast<std::size_t>(system_id) > ModeIndicators.size()) return 0;
  return ModeIndicators[static_cast<std::size_t>(system_id) - 1];
}

std::string GNS::PlainEnglish() const {
  std::string text = FixOpeningWords(*this, FixTime, 1);
  text += Position ? FixPositionWords(*this) + Position->PlainEnglish() : "no position was given";
  // Index i stands for system id i + 1. The first entry follows a semicolon and the rest commas,
  // so ANNN adds four entries to one list.
  for (std::size_t i = 0; i < ModeIndicators.size(); ++i) {
    const char* mode = FixModeName(ModeIndicators[i]);
    text +=
        platform::Format("%s %s %s", i == 0 ? ";" : ",", GnssSystemName(static_cast<int>(i) + 1),
                         *mode != '\0' ? mode : "unknown mode");
  }
  if (SatellitesInUse) text += platform::Format("; %d satellites are in use", *SatellitesInUse);
  if (AltitudeMeters)
    text += platform::Format("; altitude %.1f meters above mean sea level", *AltitudeMeters);
  return text + ".";
}

bool GNS::SaysDataValid() const {
  // One letter other than N is enough: ANNN is valid, NNNN is not. An empty string needs its own
  // test because the search finds nothing in it, which would otherwise read as no fix.
  return ModeIndicators.empty() || ModeIndicators.find_first_not_of('N') != std::string::npos;
}
