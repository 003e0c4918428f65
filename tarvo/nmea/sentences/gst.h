#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// GST: pseudorange error statistics, the receiver's estimate of its position's accuracy.
///
///     $--GST,hhmmss.ss,x.x,x.x,x.x,x.x,x.x,x.x,x.x*hh
///     $GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A
///
/// The error ellipse's orientation is that of its semi-major axis, in degrees from true north;
/// the other values are one standard deviation in meters. Receivers leave out what they do
/// not compute.
class GST : public TableDecoder<GST> {
 public:
  GST();
  GST(const GST&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GST& operator=(const GST& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GST>& Fields();

  std::string UtcText;             ///< UTC time of day as sent, hhmmss.ss
  platform::TimeValue FixTime;     ///< the UTC time of day of UtcText as a time value
  std::optional<double> RangeRms;  ///< RMS of the standard deviation of the range inputs, metres
  /// Standard deviation of the error ellipse's semi-major axis, metres.
  std::optional<double> SemiMajorErrorMeters;
  /// Standard deviation of the error ellipse's semi-minor axis, metres.
  std::optional<double> SemiMinorErrorMeters;
  /// Orientation of the semi-major axis, degrees from true north.
  std::optional<double> SemiMajorOrientationDegrees;
  std::optional<double> LatitudeErrorMeters;  ///< standard deviation of the latitude error, metres
  /// Standard deviation of the longitude error, metres.
  std::optional<double> LongitudeErrorMeters;
  std::optional<double> AltitudeErrorMeters;  ///< standard deviation of the altitude error, metres
};
