/*
 * Maps the fault detection sentence to members and words its result. Field 1 is decoded twice, as
 * text and as a time value, while the other fields are optional so that a missing estimate differs
 * from zero.
 */
#include "tarvo/nmea/sentences/gbs.h"

#include "tarvo/nmea/core/hex_number_codec.h"
#include "tarvo/nmea/core/value_words.h"
#include "tarvo/nmea/sentences/gnss_system.h"
#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

GBS::GBS() : TableDecoder("GBS") {
  Empty();
}

const FieldTable<GBS>& GBS::Fields() {
  // The system and signal ids are hexadecimal digits, hence the codec of their own on rows 9 and
  // 10.
  static const FieldTable<GBS> table{
      TimeTextField(&GBS::UtcText, 1, "UtcText"),
      TimeField(&GBS::FixTime, 1, "FixTime"),
      OptionalField(&GBS::LatitudeErrorMeters, 2, "LatitudeErrorMeters"),
      OptionalField(&GBS::LongitudeErrorMeters, 3, "LongitudeErrorMeters"),
      OptionalField(&GBS::AltitudeErrorMeters, 4, "AltitudeErrorMeters"),
      OptionalField(&GBS::FailedSatellite, 5, "FailedSatellite"),
      OptionalField(&GBS::MissedDetectionProbability, 6, "MissedDetectionProbability"),
      OptionalField(&GBS::BiasMeters, 7, "BiasMeters"),
      OptionalField(&GBS::BiasStandardDeviationMeters, 8, "BiasStandardDeviationMeters"),
      OptionalField(&GBS::SystemId, 9, "SystemId", HexNumberCodec{}),
      OptionalField(&GBS::SignalId, 10, "SignalId", HexNumberCodec{}),
  };
  return table;
}

std::string GBS::PlainEnglish() const {
  std::string text = "At " + ClockTimeWords(IsFieldGiven(*this, 1), FixTime, " UTC") + ", ";
  // Without a satellite the system and bias have nothing to describe, so the sentence ends here
  // and the dereference below is reached only with a value.
  if (!FailedSatellite) return text + "no satellite was found at fault.";
  text += platform::Format("satellite %d", *FailedSatellite);
  if (SystemId) text += platform::Format(" of %s", GnssSystemName(*SystemId));
  text += " was the most likely to have failed";
  // Presence is tested, not the value, so a bias of 0.0 is still reported.
  if (BiasMeters) text += platform::Format(", with an estimated bias of %.3f meters", *BiasMeters);
  return text + ".";
}
