#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tarvo/nmea/ais/payload_refusal.h"

namespace tarvo::nmea::ais {

/// One VDM/VDO sentence's share of an AIS message.
struct Fragment {
  std::string_view source;        ///< the sentence's address ("AIVDM"): own and others' kept apart
  int count = 1;                  ///< how many fragments the message has, 1 to 9
  int number = 1;                 ///< which fragment this is, from 1
  std::optional<int> message_id;  ///< the sequential message id of a message in fragments
  std::string_view channel;       ///< the radio channel, "A" or "B"; may be empty
  std::string_view payload;       ///< the fragment's armoured payload
  int fill_bits = 0;              ///< fill bits at the end of the payload, 0 to 5
};

/// A whole message's armoured payload.
struct JoinedPayload {
  std::string armoured;  ///< the fragments' payloads joined in order
  int fill_bits = 0;     ///< the last fragment's fill bits
  std::string channel;   ///< the radio channel the fragments came on
};

/// Joins the fragments of AIS messages. Fragments belong together when they come from the same
/// source with the same sequential message id and channel, numbered 1, 2, ... up to their
/// count, one right after the other; messages with other ids may come between them. A fragment
/// that does not follow its predecessor gives no message and drops the message it belonged to;
/// it loses nothing that comes later. Memory is bounded: a few messages wait at a time, the
/// oldest given up first.
class FragmentJoiner {
 public:
  /// How many unfinished messages wait at the most.
  static constexpr std::size_t kMostWaiting = 16;
  static constexpr int kMostFragments = 9;  ///< the most fragments a message may have

  /// The whole payload when `fragment` completes a message; otherwise nothing, with the reason
  /// in `refusal` (kNone when the fragment was kept to wait for the next one).
  std::optional<JoinedPayload> Take(const Fragment& fragment, PayloadRefusal& refusal);

  /// Messages given up before their last fragment arrived.
  std::size_t Abandoned() const { return abandoned_; }

 private:
  struct Waiting {
    std::string source;
    std::optional<int> message_id;
    std::string channel;
    int count = 0;
    int received = 0;
    std::string armoured;
  };

  std::vector<Waiting>::iterator Find(const Fragment& fragment);

  std::vector<Waiting> waiting_;  ///< oldest first
  std::size_t abandoned_ = 0;
};

}  // namespace tarvo::nmea::ais
