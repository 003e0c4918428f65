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
  GST(const GST&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GST& operator=(const GST& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GST>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  std::optional<double> RangeRms;
  std::optional<double> SemiMajorErrorMeters;
  std::optional<double> SemiMinorErrorMeters;
  std::optional<double> SemiMajorOrientationDegrees;
  std::optional<double> LatitudeErrorMeters;
  std::optional<double> LongitudeErrorMeters;
  std::optional<double> AltitudeErrorMeters;
};
