#pragma once

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/loran_signal.h"

/// LCD: Loran-C signal data.
///
///     $--LCD,xxxx,xxx,xxx,xxx,xxx,xxx,xxx,xxx,xxx,xxx,xxx,xxx,xxx*hh
///     $GPLCD,9960,120,5,90,3,85,4,,,,,,*73
class LCD : public TableDecoder<LCD> {
 public:
  LCD();
  LCD(const LCD&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const LCD& operator=(const LCD& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<LCD>& Fields();

  int GroupRepetitionInterval = 0;  ///< group repetition interval, tens of microseconds
  LORAN_SIGNAL Master;              ///< master's signal-to-noise ratio and ECD
  LORAN_SIGNAL Secondary1;          ///< first secondary's signal-to-noise ratio and ECD
  LORAN_SIGNAL Secondary2;          ///< second secondary's signal-to-noise ratio and ECD
  LORAN_SIGNAL Secondary3;          ///< third secondary's signal-to-noise ratio and ECD
  LORAN_SIGNAL Secondary4;          ///< fourth secondary's signal-to-noise ratio and ECD
  LORAN_SIGNAL Secondary5;          ///< fifth secondary's signal-to-noise ratio and ECD
};
