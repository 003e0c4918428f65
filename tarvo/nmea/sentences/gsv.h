#pragma once

#include <array>
#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/satellite_info.h"

/// GSV: satellites in view, four to a sentence, over as many sentences as needed.
///
///     $--GSV,x,x,x,x,x,x,x,...*hh
///     $GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75
///
/// Message m (1 to 4) fills Satellites[4(m-1)] to Satellites[4(m-1)+3], so after one cycle
/// of messages the records hold every satellite in view; message 1 starts a new cycle and
/// empties them first. Write writes the message held: its number, count and its groups.
/// The records hold thirteen satellites; the dispatcher's sky view (sky_view.h) gathers views
/// of any size.
///
/// Receivers of NMEA 4.10 and later send one cycle per signal and end each message with the
/// signal id, which the field count tells apart: three header fields, groups of four, and one
/// field more when a signal id follows.
///
///     $GPGSV,3,3,09,25,,,40,1*6E
class GSV : public TableDecoder<GSV> {
 public:
  /// How many satellites one GSV sentence carries at the most.
  static constexpr int kGroupsPerMessage = 4;

  GSV();
  GSV(const GSV&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GSV& operator=(const GSV& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GSV>& Fields();
  /// Whether the sentence's data fields end with a signal id (NMEA 4.10).
  static bool HasSignalId(const CSENTENCE& sentence);
  /// The number of satellite groups the sentence's data fields begin (the last one may be cut
  /// short), not counting a signal id.
  static int GroupsCarried(const CSENTENCE& sentence);

  int NumberOfMessages = 0;                   ///< how many GSV sentences the cycle takes
  int MessageNumber = 0;                      ///< which of them this sentence is, from 1
  int SatellitesInView = 0;                   ///< total number of satellites in view
  std::array<SATELLITE_INFO, 13> Satellites;  ///< the cycle so far, four slots a message
  /// NMEA 4.10: the signal the satellites were tracked on, per system (GPS 1 L1 C/A, 6 L2 CL,
  /// 7 L2 CM, 8 L5; Galileo 1 E5a, 2 E5b, 7 E1; ...); written in hexadecimal.
  std::optional<int> SignalId;
};
