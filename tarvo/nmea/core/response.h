#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/field_presence.h"
#include "tarvo/nmea/core/member_visitor.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/nmea/core/utc_time.h"

class CNMEA0183;

namespace tarvo::nmea {
/// The refusals PassesChecksumGuard reports through SetErrorMessage.
inline constexpr const char* kInvalidChecksumMessage = "Invalid Checksum";
inline constexpr const char* kMissingChecksumMessage = "Missing Checksum";
}  // namespace tarvo::nmea

/// How a decoder judges a sentence's checksum before reading it.
enum class ChecksumGuard {
  kNone,    ///< no test: every sentence is taken
  kNormal,  ///< a wrong checksum refuses ("Invalid Checksum"); a missing one passes
  kStrict,  ///< as kNormal, and a missing checksum refuses ("Missing Checksum")
};

/// The base of every sentence decoder: reads a sentence into typed members (Parse), describes
/// them (PlainEnglish) and writes them back as a sentence (Write).
class RESPONSE {
 public:
  /// A decoder that writes the talker "--" and belongs to no dispatcher.
  RESPONSE();
  /// Copies every member, the container and the names included.
  RESPONSE(const RESPONSE&) = default;
  /// Copies every member, the container and the names included.
  RESPONSE& operator=(const RESPONSE&) = default;
  virtual ~RESPONSE();

  /// Sets every member to its empty value and forgets which fields were present.
  virtual void Empty() = 0;
  /// 1 when the sentence was taken in, 0 when refused.
  virtual int Parse(const CSENTENCE& sentence) = 0;
  /// The members of the sentence last taken in, described in words; empty in the base.
  virtual std::string PlainEnglish() const;
  /// Receives the reason a sentence was refused; the base keeps it for ErrorMessage.
  virtual void SetErrorMessage(const std::string& message);
  /// The reason the base last received, until ClearErrorMessage: a dispatcher clears it before
  /// handing over a sentence and reads it when the sentence is refused.
  const std::string& ErrorMessage() const { return error_message_; }
  /// Forgets the reason last received.
  void ClearErrorMessage() { error_message_.clear(); }
  /// Makes `container` the dispatcher this decoder belongs to (Container).
  virtual void SetContainer(CNMEA0183* container);
  /// The header write: the sentence becomes "$" + TalkerId + Mnemonic.
  virtual int Write(CSENTENCE& sentence);
  /// Walks the members by name and typed value; the base has none.
  virtual void VisitMembers(MemberVisitor& visitor) const;
  /// False when the sentence last taken in says that its own data is not valid: RMC or GLL with
  /// status V, GGA with fix quality 0, GNS whose every mode letter is N. Its position is then no
  /// fix, whatever its fields hold. True otherwise, and for types that say nothing of it.
  virtual bool SaysDataValid() const;

  /// The dispatcher that owns this decoder; none for a decoder used on its own.
  CNMEA0183* Container = nullptr;
  std::string TalkerId;  ///< what Write puts before the mnemonic
  std::string Mnemonic;  ///< the sentence type this decoder reads: "GGA", "RMC", ...
  /// The talker of the sentence last taken in: "GP", "GN", "GL", "II", "AI", ...; "P" for a
  /// proprietary sentence.
  std::string Talker;

  /// Which data fields the sentence last taken in carried a value (see FieldPresence): a
  /// member keeps its empty value (0, empty text) for an absent field, and this tells the two
  /// apart. Decoders built on a field table record it in Parse and clear it in Empty.
  tarvo::nmea::FieldPresence Presence;
  /// 1 when data field `field` (1 = the first after the address) carried a value, else 0.
  int IsFieldPresent(int field) const { return Presence.IsFieldPresent(field); }
  /// The last UTC moment of the stream, which a dispatcher sets before handing over a
  /// sentence: a sentence whose time carries no date takes its date from it. Empty for a
  /// decoder used on its own.
  tarvo::nmea::OptionalUtcTime StreamTime;
  /// The UTC moment the sentence last taken in gave (its Utc member), which a dispatcher
  /// carries on as the next sentences' StreamTime; empty when it gave none.
  tarvo::nmea::OptionalUtcTime SentenceTime;

  /// The talker of an address field: "GP" of "GPGGA", "P" of "PGRME"; empty when the address
  /// is no longer than a mnemonic.
  static std::string TalkerOf(const std::string& address);

 protected:
  /// Applies the guard to the checksum that follows the sentence's "*", reports a refusal
  /// through SetErrorMessage and returns 0 for it, else 1.
  int PassesChecksumGuard(const CSENTENCE& sentence, ChecksumGuard guard);

 private:
  std::string error_message_;
};
