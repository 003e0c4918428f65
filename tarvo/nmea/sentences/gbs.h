#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// GBS: satellite fault detection (receiver autonomous integrity monitoring).
///
///     $--GBS,hhmmss.ss,x.x,x.x,x.x,xx,x.x,x.x,x.x,h,h*hh
///     $GPGBS,015509.00,-0.031,-0.186,0.219,19,0.000,-0.354,6.972*4D
///
/// The expected errors are one standard deviation in meters; the satellite most likely failed
/// is given with the probability of missing its fault, the estimate of its bias and that
/// estimate's standard deviation. The system and signal ids are the fields NMEA 4.10 added.
class GBS : public TableDecoder<GBS> {
 public:
  GBS();
  GBS(const GBS&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GBS& operator=(const GBS& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GBS>& Fields();

  std::string UtcText;                         ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;                 ///< the UTC time of day of UtcText as a time value
  std::optional<double> LatitudeErrorMeters;   ///< expected error in latitude, metres
  std::optional<double> LongitudeErrorMeters;  ///< expected error in longitude, metres
  std::optional<double> AltitudeErrorMeters;   ///< expected error in altitude, metres
  std::optional<int> FailedSatellite;          ///< satellite ID of the most likely failed satellite
  /// Probability of missed detection for the most likely failed satellite.
  std::optional<double> MissedDetectionProbability;
  std::optional<double> BiasMeters;  ///< estimated bias of the most likely failed satellite, metres
  std::optional<double> BiasStandardDeviationMeters;  ///< standard deviation of that bias, metres
  std::optional<int> SystemId;                        ///< GNSS system ID (NMEA 4.10 and later)
  std::optional<int> SignalId;                        ///< GNSS signal ID (NMEA 4.10 and later)
};
