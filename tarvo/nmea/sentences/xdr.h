#pragma once

#include <memory>
#include <vector>

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/transducer_reading.h"

// XDR: transducer measurements.
//
//   $--XDR,a,x.x,a,c--c,...,a,x.x,a,c--c*hh
//   $IIXDR,C,19.5,C,T1,P,1.02,B,P1*56
//
// One reading per quadruple, in sentence order, up to the first whose value field is empty.
// Each sentence replaces the whole list; the checksum is not tested.
class XDR : public TableDecoder<XDR> {
 public:
  XDR();

  static const tarvo::nmea::FieldTable<XDR>& Fields();

  std::vector<std::unique_ptr<TRANSDUCER_READING>> ReadingList;
};
