/*
 * Builds the phrases that the messages' English sentences are joined from; missing values shorten
 * a phrase or replace it.
 */
#include "tarvo/nmea/ais/message_text.h"

#include <cmath>

#include "tarvo/platform/format.h"

namespace tarvo::nmea::ais {

std::string PositionText(std::optional<double> latitude, std::optional<double> longitude) {
  if (!latitude || !longitude) return "an unknown position";
  // The sign becomes a letter, so the number is printed without it: latitude -33.5 gives "33.50000
  // S". Zero counts as N or E.
  return platform::Format("%.5f %c %.5f %c", std::fabs(*latitude), *latitude < 0 ? 'S' : 'N',
                          std::fabs(*longitude), *longitude < 0 ? 'W' : 'E');
}

std::string MotionText(std::optional<double> knots, std::optional<double> course,
                       std::optional<int> heading) {
  // Each piece brings its own leading comma, so any of the three can be absent without leaving a
  // stray separator.
  std::string text;
  if (knots) text += platform::Format(", %.1f knots", *knots);
  if (course) text += platform::Format(", course %.1f", *course);
  if (heading) text += platform::Format(", heading %d", *heading);
  return text;
}

std::string SizeText(int to_bow, int to_stern, int to_port, int to_starboard) {
  const int length = to_bow + to_stern;
  const int beam = to_port + to_starboard;
  // One distance may be 0, as in 28 + 0, but a length or beam that sums to 0 drops the whole
  // phrase.
  if (length == 0 || beam == 0) return "";
  return platform::Format(", %d m by %d m", length, beam);
}

std::string QuotedName(const std::string& name) {
  return name.empty() ? "" : " \"" + name + "\"";
}

}  // namespace tarvo::nmea::ais
