#pragma once

#include "tarvo/nmea/sentences/ais_envelope.h"

/// VDM: an AIS message received from another station.
///
///     !--VDM,x,x,x,a,s--s,x*hh
///     !AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C
class VDM : public tarvo::nmea::AisEnvelope<VDM> {
 public:
  VDM();
  VDM(const VDM&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const VDM& operator=(const VDM& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
};
