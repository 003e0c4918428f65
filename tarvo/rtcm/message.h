#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tarvo::rtcm {

/// Receives a message's members by the names RTCM tools give them ("type", "station_id", "x",
/// "desc", "msg", ...), in the order of the message's fields. Texts come as valid UTF-8.
class RtcmFieldVisitor {
 public:
  virtual ~RtcmFieldVisitor() = default;
  /// A whole-number member.
  virtual void Integer(const char* name, long long value) = 0;
  /// A member with a fraction, in its unit (metres, degrees, ...).
  virtual void Number(const char* name, double value) = 0;
  /// A flag.
  virtual void Truth(const char* name, bool value) = 0;
  /// A text member.
  virtual void Text(const char* name, const std::string& value) = 0;
  /// A list of texts.
  virtual void TextList(const char* name, const std::vector<std::string>& values) = 0;
};

/// Why a frame's payload gave no decoded message.
enum class RtcmRefusal {
  kNone,
  kTooShort,          ///< the payload ends before the message's fields do
  kCellMaskTooLarge,  ///< an MSM header whose satellites and signals make a cell mask the frame
                      ///< cannot hold
  /// an MSM that ends before the satellite and signal data its masks call for; last, so that
  /// the reasons before it keep their numbers
  kObservationsTooShort,
};

/// "the payload ends before the message's fields do", ...; "" for kNone.
const char* RtcmRefusalText(RtcmRefusal refusal);

/// One message from an RTCM 3 frame. Every message starts with its number; the derived classes
/// add their own typed members.
class RtcmMessage {
 public:
  virtual ~RtcmMessage() = default;

  /// Fills the members from a frame's payload; on a refusal the members hold what was read.
  virtual RtcmRefusal Read(std::span<const std::uint8_t> payload) = 0;
  /// The payload that carries the members; empty when a member does not fit its field.
  virtual std::vector<std::uint8_t> Encode() const = 0;
  /// The plain English of the message, one line.
  virtual std::string PlainEnglish() const = 0;
  /// Whether the 12 bits after the message number are a reference station id.
  virtual bool HasStationId() const { return true; }
  /// "type", "length" and, where it has one, "station_id"; then the message's own members.
  void Visit(RtcmFieldVisitor& visitor) const;

  int MessageNumber = 0;   ///< the message number, 12 bits: 1005, 1077, ...
  int StationId = 0;       ///< the reference station ID, 0 to 4095
  std::size_t Length = 0;  ///< of the payload, in bytes

 protected:
  /// Shows the derived type's own members, in field order.
  virtual void VisitFields(RtcmFieldVisitor& visitor) const = 0;
};

}  // namespace tarvo::rtcm
