#pragma once

#include <string>

#include "tarvo/nmea/sentences/temperature.h"

/// MTA: air temperature.
///
///     $--MTA,x.x,C*hh
///     $WIMTA,5.0,C*2E
class MTA : public tarvo::nmea::TemperatureDecoder {
 public:
  MTA();
  MTA(const MTA&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const MTA& operator=(const MTA& other) {
    AssignMembers(other);
    return *this;
  }

  std::string PlainEnglish() const override;
};
