#pragma once

#include "tarvo/nmea/core/table_decoder.h"

/// DBT: depth below transducer.
///
///     $--DBT,x.x,f,x.x,M,x.x,F*hh
///     $SDDBT,36.1,f,11.0,M,6.0,F*04
class DBT : public TableDecoder<DBT> {
 public:
  DBT();

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<DBT>& Fields();

  double Feet = 0.0;     ///< depth below the transducer, feet
  double Metres = 0.0;   ///< depth below the transducer, metres
  double Fathoms = 0.0;  ///< depth below the transducer, fathoms
};
