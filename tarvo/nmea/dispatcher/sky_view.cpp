/*
 * Assembles GSV messages into complete views, one per talker and signal. Take holds each
 * unfinished cycle in cycles_ and accepts only the message number due next or a fresh message 1.
 * The last message moves the view to Complete, which files it in views_, so a broken cycle leaves
 * the earlier view standing.
 */
#include "tarvo/nmea/dispatcher/sky_view.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

#include "tarvo/nmea/core/gnss_words.h"

namespace tarvo::nmea {

namespace {

// A whole number filling the field, else absent.
std::optional<int> WholeNumberOfField(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The conversion must use up the whole field: "45" gives 45, while "4.5" and "45x" stop early
  // and count as absent.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool SameKey(const SatelliteView& view, const std::string& talker,
             const std::optional<int>& signal_id) {
  return view.Talker == talker && view.SignalId == signal_id;
}

bool ComesBefore(const SatelliteView& a, const SatelliteView& b) {
  return std::tie(a.Talker, a.SignalId) < std::tie(b.Talker, b.SignalId);
}

}  // namespace

const SatelliteView* SkyViewGatherer::Take(const GSV& gsv, const CSENTENCE& data) {
  const std::string& talker = gsv.Talker;
  const int messages = gsv.NumberOfMessages;
  const int number = gsv.MessageNumber;
  if (messages < 1 || number < 1 || number > messages) {
    DropCycle(talker, gsv.SignalId);
    return nullptr;
  }

  Cycle* cycle = CycleOf(talker, gsv.SignalId);
  // Message 1 starts afresh, overwriting a cycle of the same key that never finished.
  if (number == 1) {
    if (cycle == nullptr) {
      if (cycles_.size() >= kMaxViews) return nullptr;
      cycle = &cycles_.emplace_back();
    }
    *cycle = Cycle{};
    // Talker and signal id are the key by which CycleOf and DropCycle find this cycle again.
    cycle->view.Talker = talker;
    cycle->view.System = SystemOfTalker(talker);
    cycle->view.SignalId = gsv.SignalId;
    cycle->messages = messages;
  } else if (cycle == nullptr || cycle->messages != messages || cycle->next_message != number) {
    // After message 1 of 3, message 2 of 3 is due; a 3, a repeated 1 of another count aside, or a
    // 2 of 4 drops the cycle. The rest of it is then refused until a new message 1.
    DropCycle(talker, gsv.SignalId);
    return nullptr;
  }

  SatelliteView& view = cycle->view;
  view.SatellitesInView = gsv.SatellitesInView;
  const int groups = GSV::GroupsCarried(data);
  for (int group = 0; group < groups; ++group) {
    // The first three fields are the message count, the message number and the satellites in view,
    // so the groups start at field 4.
    const int field = 4 + group * SATELLITE_INFO::kFieldCount;
    const std::optional<int> satellite = WholeNumberOfField(data.Field(field));
    if (!satellite) continue;  // a group without a satellite number says nothing
    // Only the surplus satellites are lost: the cycle still advances and completes.
    if (view.Satellites.size() >= kMaxSatellitesPerView) break;
    view.Satellites.push_back({view.System, *satellite, WholeNumberOfField(data.Field(field + 1)),
                               WholeNumberOfField(data.Field(field + 2)),
                               WholeNumberOfField(data.Field(field + 3)), gsv.SignalId});
  }
  ++cycle->next_message;
  if (number < messages) return nullptr;

  // The cycle is dropped by its place: its view, moved out, no longer names its key.
  SatelliteView complete = std::move(cycle->view);
  // The erase shifts the cycles behind this one, so neither cycle nor view may be used after it.
  cycles_.erase(cycles_.begin() + (cycle - cycles_.data()));
  return Complete(std::move(complete));
}

void SkyViewGatherer::Clear() {
  views_.clear();
  cycles_.clear();
}

SkyViewGatherer::Cycle* SkyViewGatherer::CycleOf(const std::string& talker,
                                                 const std::optional<int>& signal_id) {
  for (Cycle& cycle : cycles_)
    if (SameKey(cycle.view, talker, signal_id)) return &cycle;
  return nullptr;
}

void SkyViewGatherer::DropCycle(const std::string& talker, const std::optional<int>& signal_id) {
  std::erase_if(cycles_,
                [&](const Cycle& cycle) { return SameKey(cycle.view, talker, signal_id); });
}

const SatelliteView* SkyViewGatherer::Complete(SatelliteView view) {
  // The search gives both the view to replace and the place where a new one keeps views_ sorted.
  const auto place = std::lower_bound(views_.begin(), views_.end(), view, ComesBefore);
  if (place != views_.end() && SameKey(*place, view.Talker, view.SignalId)) {
    *place = std::move(view);
    return &*place;
  }
  // When full, known keys are still replaced above; a view with a new key is lost, and the caller
  // gets null as for an unfinished cycle.
  if (views_.size() >= kMaxViews) return nullptr;
  return &*views_.insert(place, std::move(view));
}

}  // namespace tarvo::nmea
