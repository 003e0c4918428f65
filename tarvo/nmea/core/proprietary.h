#pragma once

#include <string>

#include "tarvo/nmea/core/manufacturer_table.h"
#include "tarvo/nmea/core/table_decoder.h"

/// Every proprietary sentence: "$P", a three-letter manufacturer code, then the maker's own
/// sentence name and fields. The sentence is kept whole, with no checksum test, and the
/// manufacturer's company is looked up by its code.
///
///     $PGRME,15.0,M,45.0,M,25.0,M*1C
class PROPRIETARY : public TableDecoder<PROPRIETARY> {
 public:
  PROPRIETARY();
  /// Copies every member, the container and the names included.
  PROPRIETARY(const PROPRIETARY&) = default;
  /// Copies the sentence only; the code and company stay until the next Parse.
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const PROPRIETARY& operator=(const PROPRIETARY& other) { return AssignMembers(other); }

  int Parse(const CSENTENCE& sentence) override;
  /// The stored sentence again, with its checksum made right.
  int Write(CSENTENCE& sentence) override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<PROPRIETARY>& Fields();

  CManufacturerTable Manufacturers;  ///< the manufacturer codes the company is looked up in
  std::string SentenceText;          ///< the whole sentence as received, its trailer included
  std::string ManufacturerCode;      ///< the three-letter manufacturer code after "$P"
  std::string CompanyName;  ///< the company of ManufacturerCode; empty when it is not known
};
