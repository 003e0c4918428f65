#pragma once

#include <memory>
#include <vector>

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/transducer_reading.h"

/// XDR: transducer measurements.
///
///     $--XDR,a,x.x,a,c--c,...,a,x.x,a,c--c*hh
///     $IIXDR,C,19.5,C,T1,P,1.02,B,P1*56
///
/// One reading per quadruple, in sentence order, to the end of the sentence: a reading whose
/// value field is empty (a sensor with nothing to say) is kept with its value recorded as
/// absent, and the readings after it are kept too. A quadruple of empty fields is no reading.
/// Each sentence replaces the whole list; the checksum is not tested.
class XDR : public TableDecoder<XDR> {
 public:
  XDR();

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<XDR>& Fields();

  /// The readings, one a transducer, in sentence order.
  std::vector<std::unique_ptr<TRANSDUCER_READING>> ReadingList;
};
