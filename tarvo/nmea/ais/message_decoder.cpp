/*
 * Turns a payload's bits into a message object of the class that its first six bits select. Types
 * with a fixed table share one path: check the length, create the object, read the head, then read
 * the rows. Type 24 takes its own path, because its parts are merged into a record kept per MMSI
 * between calls. Types not listed still give a message, one that carries the raw bits.
 */
#include "tarvo/nmea/ais/message_decoder.h"

#include "tarvo/nmea/ais/aid_to_navigation_report.h"
#include "tarvo/nmea/ais/base_station_report.h"
#include "tarvo/nmea/ais/class_b_extended_report.h"
#include "tarvo/nmea/ais/class_b_position_report.h"
#include "tarvo/nmea/ais/long_range_report.h"
#include "tarvo/nmea/ais/other_message.h"
#include "tarvo/nmea/ais/position_report.h"
#include "tarvo/nmea/ais/sar_aircraft_report.h"
#include "tarvo/nmea/ais/static_voyage_data.h"

namespace tarvo::nmea::ais {
namespace {

// Type, repeat indicator and MMSI: the 38 bits every message starts with.
constexpr std::size_t kHeadBits = 38;

void ReadHead(const PayloadBits& bits, AisMessage& message) {
  message.Type = static_cast<int>(bits.Unsigned(0, 6));
  message.Repeat = static_cast<int>(bits.Unsigned(6, 2));
  message.Mmsi = static_cast<int>(bits.Unsigned(8, 30));
}

// Both bounds are inclusive, and `refusal` is written only on a mismatch, so the caller must have
// set it to kNone beforehand.
bool LengthFits(const PayloadBits& bits, std::size_t shortest, std::size_t longest,
                PayloadRefusal& refusal) {
  if (bits.Size() >= shortest && bits.Size() <= longest) return true;
  refusal = PayloadRefusal::kWrongLength;
  return false;
}

template <class Message>
std::unique_ptr<AisMessage> DecodeTabled(const PayloadBits& bits, PayloadRefusal& refusal) {
  // Reads past the end of the payload give zeros, so without this check a short message would come
  // out with made-up zero fields.
  if (!LengthFits(bits, Message::kShortest, Message::kLongest, refusal)) return nullptr;
  auto message = std::make_unique<Message>();
  ReadHead(bits, *message);
  message->ReadFields(bits);
  return message;
}

std::unique_ptr<AisMessage> DecodeAidToNavigation(const PayloadBits& bits,
                                                  PayloadRefusal& refusal) {
  auto message = DecodeTabled<AidToNavigationReport>(bits, refusal);
  // The downcast holds because DecodeTabled creates exactly this type; the pointer is null when
  // the length was refused.
  if (message) static_cast<AidToNavigationReport&>(*message).ReadNameExtension(bits);
  return message;
}

// Takes any length, so it cannot refuse; Decode has already made sure that the head is there.
std::unique_ptr<AisMessage> DecodeOther(const PayloadBits& bits) {
  auto message = std::make_unique<OtherMessage>();
  ReadHead(bits, *message);
  message->BitCount = bits.Size();
  message->Data = bits.Hex();
  return message;
}

}  // namespace

std::unique_ptr<AisMessage> MessageDecoder::Decode(const PayloadBits& bits,
                                                   PayloadRefusal& refusal) {
  refusal = PayloadRefusal::kNone;
  // The type, repeat indicator and MMSI take 6 + 2 + 30 = 38 bits; with fewer, not even an
  // OtherMessage could be filled in.
  if (bits.Size() < kHeadBits) {
    refusal = PayloadRefusal::kWrongLength;
    return nullptr;
  }
  switch (bits.Unsigned(0, 6)) {
    case 1:
    case 2:
    case 3:
      return DecodeTabled<PositionReport>(bits, refusal);
    case 4:
    case 11:
      return DecodeTabled<BaseStationReport>(bits, refusal);
    case 5:
      return DecodeTabled<StaticVoyageData>(bits, refusal);
    case 9:
      return DecodeTabled<SarAircraftReport>(bits, refusal);
    case 18:
      return DecodeTabled<ClassBPositionReport>(bits, refusal);
    case 19:
      return DecodeTabled<ClassBExtendedReport>(bits, refusal);
    case 21:
      return DecodeAidToNavigation(bits, refusal);
    case 24:
      return DecodeStaticData(bits, refusal);
    case 27:
      return DecodeTabled<LongRangeReport>(bits, refusal);
    default:
      return DecodeOther(bits);
  }
}

// Updates the vessel's stored record with the part that came in and returns a copy of the whole
// record.
std::unique_ptr<AisMessage> MessageDecoder::DecodeStaticData(const PayloadBits& bits,
                                                             PayloadRefusal& refusal) {
  // A payload of exactly 38 bits reads as part 0 here and is then refused by the length check.
  const int part = static_cast<int>(bits.Unsigned(38, 2));
  if (part > 1) return DecodeOther(bits);  // parts C and D are not defined
  const bool fits = part == 0 ? LengthFits(bits, ClassBStaticData::kShortestPartA,
                                           ClassBStaticData::kLongestPartA, refusal)
                              : LengthFits(bits, ClassBStaticData::kShortestPartB,
                                           ClassBStaticData::kLongestPartB, refusal);
  // Leaving before the stored record is looked up keeps a message of the wrong length from
  // changing what is remembered.
  if (!fits) return nullptr;

  ClassBStaticData& vessel = static_data_.Use(static_cast<int>(bits.Unsigned(8, 30)));
  // The head goes first: ReadPart looks at the MMSI to tell an auxiliary craft, and at the part
  // number to pick its tables.
  ReadHead(bits, vessel);
  vessel.PartNumber = part;
  vessel.ReadPart(bits);
  // The caller owns this copy, so later parts from the same vessel change the stored record but
  // not a message already handed out.
  return std::make_unique<ClassBStaticData>(vessel);
}

}  // namespace tarvo::nmea::ais
