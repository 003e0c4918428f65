#pragma once

#include <optional>
#include <string>

namespace tarvo::nmea::ais {

/// Receives an AIS message's members by the names AIS tools give them ("mmsi", "lat",
/// "shipname", ...), in the order of the message's bits. An empty value is a field that holds
/// AIS's "not available".
class AisFieldVisitor {
 public:
  virtual ~AisFieldVisitor() = default;
  /// A whole-number member; empty when not available.
  virtual void Integer(const char* name, std::optional<long long> value) = 0;
  /// A member with a fraction (degrees, knots, metres); empty when not available.
  virtual void Number(const char* name, std::optional<double> value) = 0;
  /// A flag.
  virtual void Truth(const char* name, bool value) = 0;
  /// A text member, its padding removed; empty when not available.
  virtual void Text(const char* name, std::optional<std::string> value) = 0;
};

/// One decoded AIS message. Every type has these three fields first; the derived classes add
/// their own typed members.
class AisMessage {
 public:
  virtual ~AisMessage() = default;

  /// The plain English of the message, one line.
  virtual std::string PlainEnglish() const = 0;
  /// The type, repeat indicator and MMSI, then each of the type's own members.
  void Visit(AisFieldVisitor& visitor) const;

  int Type = 0;         ///< the message type, 1 to 27
  int Repeat = 0;       ///< repeat indicator: how often the message has been repeated, 0 to 3
  int Mmsi = 0;         ///< the sending station's MMSI, nine digits
  std::string Channel;  ///< the radio channel, "A" or "B", when the sentence said

 protected:
  /// Shows the members of the derived type, in bit order.
  virtual void VisitFields(AisFieldVisitor& visitor) const = 0;
};

}  // namespace tarvo::nmea::ais
