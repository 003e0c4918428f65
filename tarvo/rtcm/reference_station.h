#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tarvo/rtcm/geodetic.h"
#include "tarvo/rtcm/walked_message.h"

namespace tarvo::rtcm {

/// Messages 1005 and 1006: where a reference station's antenna reference point (ARP) stands,
/// in ECEF metres, which constellations it serves, and (1006) the antenna's height above the
/// marker.
class ReferenceStation : public WalkedMessage<ReferenceStation> {
 public:
  std::string PlainEnglish() const override;

  /// The ARP on WGS 84.
  GeodeticPosition Geodetic() const { return EcefToGeodetic({X, Y, Z}); }

  int ItrfYear = 0;                        ///< the ITRF realisation year, 0 when not given
  bool Gps = false;                        ///< the station serves GPS
  bool Glonass = false;                    ///< the station serves GLONASS
  bool Galileo = false;                    ///< the station serves Galileo
  bool ReferenceStationIndicator = false;  ///< a non-physical (computed) station when set
  bool SingleReceiverOscillator = false;   ///< all the station's signals from one oscillator
  int QuarterCycle = 0;                    ///< the quarter-cycle phase indicator
  double X = 0;                            ///< the ARP's ECEF X, metres
  double Y = 0;                            ///< the ARP's ECEF Y, metres
  double Z = 0;                            ///< the ARP's ECEF Z, metres
  double AntennaHeight = 0;                ///< 1006 only

  /// The message's fields in order, walked by a BitReader to decode or a BitWriter to encode.
  template <class Walker>
  void Fields(Walker& bits);

 protected:
  /// Shows the message's own members, in field order.
  void VisitFields(RtcmFieldVisitor& visitor) const override;
};

}  // namespace tarvo::rtcm
