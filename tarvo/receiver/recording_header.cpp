/*
 * Turns a port's settings and a start time into the one line that heads a recording: the numeric
 * parity and stop-bit codes become text, with "?" for a code outside the known ones, and the time
 * is split into date and clock fields.
 */
#include "tarvo/receiver/recording_header.h"

#include "tarvo/platform/format.h"

namespace tarvo {
namespace {

char ParityLetter(int parity) {
  constexpr const char* kLetters = "NEOMS";
  return parity >= 0 && parity <= 4 ? kLetters[parity] : '?';
}

const char* StopBitsText(int stop_bits) {
  switch (stop_bits) {
    case 0:
      return "1";
    case 1:
      return "1.5";
    case 2:
      return "2";
    default:
      return "?";
  }
}

}  // namespace

std::string RecordingHeader(const _DcdTx& settings, std::chrono::system_clock::time_point started) {
  using namespace std::chrono;
  // Floor rounds towards the past, so a start before 1970 still gets its own date and a time of
  // day that isn't negative.
  const auto day = floor<days>(started);
  const year_month_day date(day);
  const hh_mm_ss clock(floor<seconds>(started - day));
  return platform::Format(
      "# tarvo record: %s %lu %d%c%s, started %04d-%02u-%02uT%02d:%02d:%02dZ\n",
      settings.strPort.c_str(), static_cast<unsigned long>(settings.dwBaudRate),
      settings.nByteSize & 0xFF, ParityLetter(settings.nParity), StopBitsText(settings.nStopBits),
      static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
      static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
      static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
}

}  // namespace tarvo
