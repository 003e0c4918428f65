/*
 * Collects the fragments of multi-sentence messages until the last one arrives, then hands out the
 * joined payload. Unfinished messages sit in a vector in order of arrival, found by source,
 * message id and channel. Each accepted fragment must carry the next number, so one counter per
 * message is enough to track progress. A message dropped before completion adds to the abandoned
 * count.
 */
#include "tarvo/nmea/ais/fragment_joiner.h"

#include <algorithm>

#include "tarvo/nmea/ais/payload_bits.h"

namespace tarvo::nmea::ais {

std::vector<FragmentJoiner::Waiting>::iterator FragmentJoiner::Find(const Fragment& fragment) {
  return std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& waiting) {
    return waiting.source == fragment.source && waiting.message_id == fragment.message_id &&
           waiting.channel == fragment.channel;
  });
}

std::optional<JoinedPayload> FragmentJoiner::Take(const Fragment& fragment,
                                                  PayloadRefusal& refusal) {
  // Cleared first, so that an empty result with kNone can mean "kept, waiting for more".
  refusal = PayloadRefusal::kNone;
  if (fragment.count < 1 || fragment.count > kMostFragments || fragment.number < 1 ||
      fragment.number > fragment.count) {
    refusal = PayloadRefusal::kFragmentOutOfRange;
    return std::nullopt;
  }
  // A one-fragment message never enters the waiting list and disturbs nothing there; the views are
  // copied into strings the result owns.
  if (fragment.count == 1)
    return JoinedPayload{std::string(fragment.payload), fragment.fill_bits,
                         std::string(fragment.channel)};

  // The first-fragment branch below stores its payload without another length check, so the limit
  // has to be applied here.
  if (fragment.payload.size() * 6 > PayloadBits::kMostBits) {
    refusal = PayloadRefusal::kTooLong;
    return std::nullopt;
  }
  auto waiting = Find(fragment);
  if (fragment.number == 1) {
    // A new first fragment starts the message afresh; one still waiting under its id is lost.
    if (waiting != waiting_.end()) {
      // Erasing and appending again, rather than overwriting in place, moves the restarted message
      // to the newest end and keeps the list oldest first.
      waiting_.erase(waiting);
      ++abandoned_;
    }
    if (waiting_.size() == kMostWaiting) {
      waiting_.erase(waiting_.begin());
      ++abandoned_;
    }
    waiting_.push_back(Waiting{std::string(fragment.source), fragment.message_id,
                               std::string(fragment.channel), fragment.count, 1,
                               std::string(fragment.payload)});
    return std::nullopt;
  }

  if (waiting == waiting_.end()) {
    refusal = PayloadRefusal::kFragmentOutOfOrder;
    return std::nullopt;
  }
  // With 1 of 3 received, only number 2 of 3 passes; a repeated or skipped number, or a different
  // count, drops the message.
  if (waiting->count != fragment.count || waiting->received + 1 != fragment.number) {
    waiting_.erase(waiting);
    ++abandoned_;
    refusal = PayloadRefusal::kFragmentOutOfOrder;
    return std::nullopt;
  }
  // Checked before appending, so a joined payload never grows past kMostBits.
  if ((waiting->armoured.size() + fragment.payload.size()) * 6 > PayloadBits::kMostBits) {
    waiting_.erase(waiting);
    ++abandoned_;
    refusal = PayloadRefusal::kTooLong;
    return std::nullopt;
  }
  waiting->armoured += fragment.payload;
  ++waiting->received;
  if (waiting->received < waiting->count) return std::nullopt;

  // The strings are moved out before the entry is erased. Fill bits come from this last fragment;
  // those of earlier ones are not used.
  JoinedPayload joined{std::move(waiting->armoured), fragment.fill_bits,
                       std::move(waiting->channel)};
  waiting_.erase(waiting);
  return joined;
}

}  // namespace tarvo::nmea::ais
