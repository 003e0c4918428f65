#pragma once

#include "tarvo/nmea/sentences/ais_envelope.h"

/// VDO: an AIS message of the own vessel, as its own transponder reports it.
///
///     !--VDO,x,x,x,a,s--s,x*hh
///     !AIVDO,1,1,,,B39i>1000nTu;gQAlBj:wwS5kP06,0*5D
class VDO : public tarvo::nmea::AisEnvelope<VDO> {
 public:
  VDO();
  VDO(const VDO&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VDO& operator=(const VDO& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
};
