#include "tarvo/nmea/sentences/gga.h"

#include "tarvo/nmea/core/utc_field_rows.h"
#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

GGA::GGA() : TableDecoder("GGA") {
  TalkerId = "GP";  // the one decoder that writes a talker of its own
  Empty();
}

const FieldTable<GGA>& GGA::Fields() {
  static const FieldTable<GGA> table{
      TextField(&GGA::UtcText, 1, "UtcText"),
      TimeField(&GGA::FixTime, 1, "FixTime"),
      PositionField(&GGA::Position, 2, "Position"),
      IntegerField(&GGA::FixQuality, 6, "FixQuality"),
      IntegerField(&GGA::SatellitesInUse, 7, "SatellitesInUse"),
      DoubleField(&GGA::HorizontalDilution, 8, "HorizontalDilution"),
      DoubleField(&GGA::AltitudeMeters, 9, "AltitudeMeters"),
      FixedText("M"),
      DoubleField(&GGA::GeoidSeparationMeters, 11, "GeoidSeparationMeters"),
      FixedText("M"),
      DoubleField(&GGA::DifferentialAgeSeconds, 13, "DifferentialAgeSeconds"),
      IntegerField(&GGA::DifferentialStationId, 14, "DifferentialStationId"),
      UtcTimeField(&GGA::Utc, 1, "Utc"),
  };
  return table;
}

std::string GGA::PlainEnglish() const {
  std::string text = "At " + FixTime.Format("%I:%M.%S %p") + " UTC, you were at ";
  text += Position.PlainEnglish();
  text += ", ";
  switch (FixQuality) {
    case 1:
      text += "based upon a GPS fix";
      break;
    case 2:
      text += "based upon a differential GPS fix";
      break;
    default:
      text += "a GPS fix was not available";
      break;
  }
  text += platform::Format(", %d satellites are in use.", SatellitesInUse);
  return text;
}
