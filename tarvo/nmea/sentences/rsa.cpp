/*
 * Binds the starboard angle and status to data fields 1 and 2 and the port pair to fields 3 and 4.
 */
#include "tarvo/nmea/sentences/rsa.h"

using namespace tarvo::nmea;

RSA::RSA() : TableDecoder("RSA") {
  Empty();
}

const FieldTable<RSA>& RSA::Fields() {
  static const FieldTable<RSA> table{
      DoubleField(&RSA::StarboardAngle, 1, "StarboardAngle"),
      LetterField(&RSA::StarboardStatus, 2, "StarboardStatus"),
      DoubleField(&RSA::PortAngle, 3, "PortAngle"),
      LetterField(&RSA::PortStatus, 4, "PortStatus"),
  };
  return table;
}
