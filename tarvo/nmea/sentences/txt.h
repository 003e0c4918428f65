#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// TXT: a short text message, one of a numbered series.
///
///     $--TXT,xx,xx,xx,c--c*hh
///     $GPTXT,01,01,02,u-blox ag - www.u-blox.com*50
///
/// The identifier tells messages of one series from another (u-blox: 00 error, 01 warning,
/// 02 notice, 07 user). The text is kept as sent: a reserved character in it stays written as
/// its "^hh" escape.
class TXT : public TableDecoder<TXT> {
 public:
  TXT();
  TXT(const TXT&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const TXT& operator=(const TXT& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TXT>& Fields();

  int TotalMessages = 0;   ///< how many TXT sentences the text takes, 01 to 99
  int MessageNumber = 0;   ///< which of them this sentence is, from 1
  int TextIdentifier = 0;  ///< text identifier, 01 to 99, telling texts apart
  std::string Text;        ///< the text, 61 characters at the most
};
