#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/nmea/ais/ais_receiver.h"
#include "tarvo/nmea/core/response.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/nmea/dispatcher/decoder_list.h"
#include "tarvo/nmea/dispatcher/parse_refusal.h"
#include "tarvo/nmea/dispatcher/sky_view.h"

/// The NMEA sentence dispatcher. It owns one decoder of every sentence type and routes a
/// sentence to the decoder of its mnemonic: "P" for every proprietary sentence, otherwise the
/// last three characters of the address field (the talker is ignored).
///
///   CNMEA0183 nmea;
///   nmea << "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
///   if (nmea.Parse()) use(nmea.GGADecoder.Position, nmea.PlainEnglishText);
class CNMEA0183 {
 public:
  CNMEA0183();
  CNMEA0183(const CNMEA0183&) = delete;  ///< the table points into the object itself
  CNMEA0183& operator=(const CNMEA0183&) = delete;
  virtual ~CNMEA0183();

  /// 1 when the sentence starts with "$" ("!" for VDM and VDO, the encapsulation sentences)
  /// and ends with CR LF. Parse asks it first: a derived dispatcher may frame otherwise.
  virtual int IsGood() const;
  /// 1 when IsGood takes the sentence and the decoder of its mnemonic took it in; then
  /// PlainEnglishText holds that decoder's description. When it returns 0, LastRefusal says
  /// why. A checksum trailer that is not "*", two hexadecimal digits (either case) and CR LF,
  /// or whose digits do not match, is refused here before any decoder sees the sentence, so a
  /// line that IsGood takes without CR LF decodes only when it has no checksum; so is a
  /// sentence with no data in any field (kNoData), which leaves its decoder as it was.
  virtual int Parse();

  /// Why the last Parse returned 0; kNone after one that returned 1.
  ParseRefusal LastRefusal() const { return last_refusal_; }
  /// The same as a short text: "no CR LF last", "Invalid Checksum", ...
  const char* LastRefusalText() const { return RefusalText(last_refusal_); }
  /// What the base framing says of the sentence: kNoStartCharacter, kNoLineEnd, or kNone when
  /// CNMEA0183::IsGood is 1.
  ParseRefusal FramingRefusal() const;

  /// The mnemonic Parse looks up for an address field: "P" for every proprietary sentence,
  /// otherwise the last three characters (the whole field when shorter).
  static std::string MnemonicOf(const std::string& address);

  /// The sentence the next Parse reads becomes `text` (empty for null).
  CNMEA0183& operator<<(const char* text);
  /// Gives the text of the sentence held.
  CNMEA0183& operator>>(std::string& text);

  /// The decoder of the last sentence's mnemonic (whether it took the sentence, refused it, or
  /// never saw it because its checksum trailer was refused or it carried no data), or null when
  /// the framing was bad or no decoder has the sentence's mnemonic.
  RESPONSE* LastDecoder() const { return last_decoder_; }
  /// The number of table entries the last Parse compared its mnemonic with.
  int LastSearchComparisons() const { return last_search_comparisons_; }

  /// The satellites in view: the last complete GSV cycle of every talker and signal id, by
  /// talker and then signal id.
  const std::vector<tarvo::nmea::SatelliteView>& SkyView() const { return sky_view_.Views(); }
  /// The view that the GSV just taken in by Parse completed, as SkyView holds it; null when the
  /// last Parse did not complete one. Valid until the next Parse.
  const tarvo::nmea::SatelliteView* LastSkyViewCompleted() const {
    return last_sky_view_completed_;
  }
  /// The AIS message that the VDM or VDO just taken in by Parse completed (the last fragment of
  /// a message in several completes it); null when it completed none. Valid until the next
  /// Parse.
  const tarvo::nmea::ais::AisMessage* LastAisMessage() const { return last_ais_message_; }
  /// Why the last VDM or VDO gave no message: kNone when it completed one or when its message
  /// waits for more fragments.
  tarvo::nmea::ais::PayloadRefusal LastAisRefusal() const { return last_ais_refusal_; }

  /// The last UTC moment a sentence gave (its Utc member) and its date. Each decoder is handed
  /// it before Parse (RESPONSE::StreamTime), so that time-only sentences (GGA, GLL, ...) get a
  /// date once a sentence with one (RMC, ZDA) has passed.
  tarvo::nmea::OptionalUtcTime LastUtc() const { return last_utc_; }
  /// The date of LastUtc; empty while no sentence has given one.
  std::optional<std::chrono::year_month_day> LastDate() const;

  CSENTENCE Sentence;  ///< the sentence Parse reads next (or read last)
  /// Every decoder member, sorted by mnemonic for Parse's search.
  std::vector<RESPONSE*> ResponseTable;

  // One member per row of decoder_list.h, named and typed as the row gives it: GGADecoder of
  // type GGA, ProprietaryDecoder of type PROPRIETARY, ...
#define TARVO_NMEA_DECLARE_DECODER(Decoder, member, route) Decoder member;
  TARVO_NMEA_DECODERS(TARVO_NMEA_DECLARE_DECODER)
#undef TARVO_NMEA_DECLARE_DECODER

  std::string PlainEnglishText;  ///< the last sentence taken in, described by its decoder

 protected:
  /// Makes this dispatcher the container of every decoder in ResponseTable.
  void vSetContainerPointers();
  /// Sorts ResponseTable by mnemonic; decoders of the same mnemonic keep their order.
  void vSortResponseTable();

 private:
  void vInitialize();
  /// After a sentence was taken in: its UTC moment and, for a GSV, the sky view; for a VDM or
  /// VDO, its share of an AIS message.
  void TakeStreamState(const RESPONSE& decoder);
  template <class Envelope>
  void TakeAisFragment(const Envelope& envelope);

  RESPONSE* last_decoder_ = nullptr;
  int last_search_comparisons_ = 0;
  ParseRefusal last_refusal_ = ParseRefusal::kNone;
  tarvo::nmea::SkyViewGatherer sky_view_;
  const tarvo::nmea::SatelliteView* last_sky_view_completed_ = nullptr;
  tarvo::nmea::OptionalUtcTime last_utc_;
  tarvo::nmea::ais::AisReceiver ais_receiver_;
  const tarvo::nmea::ais::AisMessage* last_ais_message_ = nullptr;
  tarvo::nmea::ais::PayloadRefusal last_ais_refusal_ = tarvo::nmea::ais::PayloadRefusal::kNone;
};
