#pragma once

#include <string>

#include "tarvo/nmea/sentences/origin_destination_bearing.h"

/// BOD: bearing from the origin waypoint to the destination waypoint.
///
///     $--BOD,x.x,T,x.x,M,c--c,c--c*hh
///     $GPBOD,099.3,T,105.6,M,POINTB,*48
class BOD : public tarvo::nmea::OriginDestinationBearing<BOD> {
 public:
  BOD();
  BOD(const BOD&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const BOD& operator=(const BOD& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
};
