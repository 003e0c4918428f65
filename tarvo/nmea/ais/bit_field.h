#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tarvo/nmea/ais/ais_message.h"
#include "tarvo/nmea/ais/payload_bits.h"

namespace tarvo::nmea::ais {

/// The raw values a row's bits hold as a value, both ends included. Any other raw value reads
/// as absent: the codes AIS reserves for "not available" lie outside, and so do the codes it
/// leaves unused, so that no member ever holds a value beyond its documented range.
struct RawRange {
  long long least = std::numeric_limits<long long>::min();  ///< the smallest raw value held
  long long most = std::numeric_limits<long long>::max();   ///< the largest raw value held

  /// Whether `raw` lies within the range.
  bool Holds(long long raw) const { return raw >= least && raw <= most; }
};

/// One row of a message type's bit table: the member, the name AIS tools give it, where its
/// bits are and how they read. A raw value outside the row's range reads as an empty optional.
template <class Message>
class BitField {
 public:
  /// Where the row's value goes: a pointer to one of the message's members.
  using Member = std::variant<int Message::*, bool Message::*, std::optional<int> Message::*,
                              std::optional<double> Message::*, std::string Message::*>;
  /// How the row's bits read.
  enum class Reading {
    kUnsigned,  ///< the bits as they stand
    kSigned,    ///< two's complement
    kScaled,    ///< unsigned, divided by `divisor`
    kDegrees,   ///< signed, divided by `divisor`
    kTurnRate,  ///< the signed rate-of-turn indicator as degrees per minute
    kText,      ///< six-bit characters, `width` bits of them
  };

  const char* name;    ///< the name AIS tools give the field, such as "mmsi" or "lat"
  std::size_t start;   ///< the field's first bit, counted from 0
  int width;           ///< how many bits the field takes
  Reading reading;     ///< how the bits read
  Member member;       ///< the member the value goes to
  RawRange range;      ///< the raw values that are values, for an optional member
  double divisor = 1;  ///< what a scaled or degrees value is divided by

  /// A number that a shortened payload does not hold whole keeps its default (not available);
  /// a text takes the characters it holds.
  void Read(const PayloadBits& bits, Message& message) const {
    if (reading != Reading::kText && start + static_cast<std::size_t>(width) > bits.Size()) return;
    std::visit([&](auto pointer) { Store(bits, message.*pointer); }, member);
  }

  /// Passes the member's value to `visitor` under the row's name.
  void Visit(const Message& message, AisFieldVisitor& visitor) const {
    std::visit([&](auto pointer) { Show(message.*pointer, visitor); }, member);
  }

 private:
  long long Raw(const PayloadBits& bits) const {
    return reading == Reading::kUnsigned || reading == Reading::kScaled
               ? static_cast<long long>(bits.Unsigned(start, width))
               : static_cast<long long>(bits.Signed(start, width));
  }

  void Store(const PayloadBits& bits, int& value) const { value = static_cast<int>(Raw(bits)); }
  void Store(const PayloadBits& bits, bool& value) const { value = bits.Unsigned(start, 1) != 0; }
  void Store(const PayloadBits& bits, std::optional<int>& value) const {
    const long long raw = Raw(bits);
    value = range.Holds(raw) ? std::optional<int>(static_cast<int>(raw)) : std::nullopt;
  }
  void Store(const PayloadBits& bits, std::optional<double>& value) const {
    const long long raw = Raw(bits);
    value.reset();
    if (!range.Holds(raw)) return;
    if (reading == Reading::kTurnRate) {
      const double root = static_cast<double>(raw) / 4.733;
      value = std::round(std::copysign(root * root, root) * 10) / 10;
      return;
    }
    value = static_cast<double>(raw) / divisor;
  }
  void Store(const PayloadBits& bits, std::string& value) const {
    value = bits.Text(start, static_cast<std::size_t>(width) / 6);
  }

  void Show(int value, AisFieldVisitor& visitor) const { visitor.Integer(name, value); }
  void Show(bool value, AisFieldVisitor& visitor) const { visitor.Truth(name, value); }
  void Show(const std::optional<int>& value, AisFieldVisitor& visitor) const {
    visitor.Integer(name, value ? std::optional<long long>(*value) : std::nullopt);
  }
  void Show(const std::optional<double>& value, AisFieldVisitor& visitor) const {
    visitor.Number(name, value);
  }
  void Show(const std::string& value, AisFieldVisitor& visitor) const {
    visitor.Text(name, value.empty() ? std::nullopt : std::optional<std::string>(value));
  }
};

template <class Message>
using BitFieldTable = std::vector<BitField<Message>>;

/// The rows a table is written with.
template <class Message, class Value>
BitField<Message> Unsigned(const char* name, std::size_t start, int width, Value Message::*member) {
  return {name, start, width, BitField<Message>::Reading::kUnsigned, member, RawRange{}};
}

/// An unsigned field that holds a value only within `range`.
template <class Message>
BitField<Message> Unsigned(const char* name, std::size_t start, int width, RawRange range,
                           std::optional<int> Message::*member) {
  return {name, start, width, BitField<Message>::Reading::kUnsigned, member, range};
}

template <class Message>
BitField<Message> Signed(const char* name, std::size_t start, int width, RawRange range,
                         std::optional<int> Message::*member) {
  return {name, start, width, BitField<Message>::Reading::kSigned, member, range};
}

template <class Message>
BitField<Message> Flag(const char* name, std::size_t start, bool Message::*member) {
  return {name, start, 1, BitField<Message>::Reading::kUnsigned, member, RawRange{}};
}

/// Tenths of a knot, tenths of a degree, ...: the raw value, within `range`, divided by
/// `divisor`.
template <class Message>
BitField<Message> Scaled(const char* name, std::size_t start, int width, double divisor,
                         RawRange range, std::optional<double> Message::*member) {
  return {name, start, width, BitField<Message>::Reading::kScaled, member, range, divisor};
}

/// A latitude (`limit` 90) or longitude (`limit` 180) in units of 1/`divisor` degree; AIS
/// marks "not available" with 91 and 181 degrees, and nothing beyond the limit is a position.
template <class Message>
BitField<Message> Degrees(const char* name, std::size_t start, int width, long long divisor,
                          long long limit, std::optional<double> Message::*member) {
  return {name,
          start,
          width,
          BitField<Message>::Reading::kDegrees,
          member,
          RawRange{-limit * divisor, limit * divisor},
          static_cast<double>(divisor)};
}

/// The rate-of-turn indicator: -128 is "not available", and beyond ±126 it only says "turning
/// faster than 5 degrees in 30 s", no rate.
template <class Message>
BitField<Message> TurnRate(const char* name, std::size_t start,
                           std::optional<double> Message::*member) {
  return {name, start, 8, BitField<Message>::Reading::kTurnRate, member, RawRange{-126, 126}};
}

template <class Message>
BitField<Message> Text(const char* name, std::size_t start, int characters,
                       std::string Message::*member) {
  return {name, start, characters * 6, BitField<Message>::Reading::kText, member, RawRange{}};
}

template <class Message>
void ReadRows(const BitFieldTable<Message>& table, const PayloadBits& bits, Message& message) {
  for (const BitField<Message>& field : table) field.Read(bits, message);
}

template <class Message>
void VisitRows(const BitFieldTable<Message>& table, const Message& message,
               AisFieldVisitor& visitor) {
  for (const BitField<Message>& field : table) field.Visit(message, visitor);
}

/// A message type described by one bit table: reading and visiting walk its rows.
template <class Derived>
class TabledMessage : public AisMessage {
 public:
  /// Reads the members from the payload `bits` by the bit table.
  void ReadFields(const PayloadBits& bits) {
    ReadRows(Derived::Fields(), bits, static_cast<Derived&>(*this));
  }

 protected:
  /// Shows the members of this type, in bit order.
  void VisitFields(AisFieldVisitor& visitor) const override {
    VisitRows(Derived::Fields(), static_cast<const Derived&>(*this), visitor);
  }
};

}  // namespace tarvo::nmea::ais
