#pragma once

#include <string>

#include "tarvo/nmea/sentences/temperature.h"

/// MTW: water temperature.
///
///     $--MTW,x.x,C*hh
///     $YXMTW,21.5,C*14
class MTW : public tarvo::nmea::TemperatureDecoder {
 public:
  MTW();
  MTW(const MTW&) = default;  ///< copies every member
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const MTW& operator=(const MTW& other) {
    AssignMembers(other);
    return *this;
  }

  std::string PlainEnglish() const override;
};
