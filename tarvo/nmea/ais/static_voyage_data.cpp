/*
 * Lays out a class A vessel's static and voyage data as a table of bit ranges bound to members,
 * and builds an English sentence from them. The call sign, IMO number, draught and destination
 * each bring their own comma, so one that is unknown drops out without a gap.
 */
#include "tarvo/nmea/ais/static_voyage_data.h"

#include "tarvo/nmea/ais/ais_texts.h"
#include "tarvo/nmea/ais/message_text.h"
#include "tarvo/platform/format.h"

namespace tarvo::nmea::ais {

const BitFieldTable<StaticVoyageData>& StaticVoyageData::Fields() {
  using R = StaticVoyageData;
  // Characters take six bits each: the call sign's 7 fill bits 70 to 111, and the destination's 20
  // fill bits 302 to 421, just before dte. Ranges that start at 1 leave out raw 0, as in month and
  // draught; raw draught 255 is 25.5 m.
  static const BitFieldTable<R> table{
      Unsigned("ais_version", 38, 2, &R::AisVersion),
      Unsigned("imo", 40, 30, {1, (1 << 30) - 1}, &R::Imo),
      Text("callsign", 70, 7, &R::CallSign),
      Text("shipname", 112, 20, &R::ShipName),
      Unsigned("shiptype", 232, 8, &R::ShipType),
      Unsigned("to_bow", 240, 9, &R::ToBow),
      Unsigned("to_stern", 249, 9, &R::ToStern),
      Unsigned("to_port", 258, 6, &R::ToPort),
      Unsigned("to_starboard", 264, 6, &R::ToStarboard),
      Unsigned("epfd", 270, 4, &R::PositionFixType),
      Unsigned("month", 274, 4, {1, 12}, &R::Month),
      Unsigned("day", 278, 5, {1, 31}, &R::Day),
      Unsigned("hour", 283, 5, {0, 23}, &R::Hour),
      Unsigned("minute", 288, 6, {0, 59}, &R::Minute),
      Scaled("draught", 294, 8, 10, {1, 255}, &R::Draught),
      Text("destination", 302, 20, &R::Destination),
      Flag("dte", 422, &R::Dte),
  };
  return table;
}

std::string StaticVoyageData::PlainEnglish() const {
  std::string text = "Vessel " + std::to_string(Mmsi) + QuotedName(ShipName);
  if (!CallSign.empty()) text += ", call sign " + CallSign;
  if (Imo) text += platform::Format(", IMO %d", *Imo);
  if (ShipType != 0) text += std::string(", ") + ShipTypeText(ShipType);
  text += SizeText(ToBow, ToStern, ToPort, ToStarboard);
  if (Draught) text += platform::Format(", draught %.1f m", *Draught);
  if (!Destination.empty()) text += ", bound for " + Destination;
  return text;
}

}  // namespace tarvo::nmea::ais
