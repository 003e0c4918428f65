/*
 * Turns one moment of a SurveyWalk into the sentences of a receiver. Position, time, speed and the
 * list of used satellites are worked out once and shared, so the sentences of a fix agree with
 * each other. Each sentence is then filled field by field in a CSENTENCE, where the order of the
 * += lines is the order of the fields, and goes through Finished before it joins the result. No
 * state is kept between calls.
 */
#include "tools/tarvo/receiver_stream.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/sentence.h"
#include "tarvo/platform/format.h"

namespace tarvo::tool {
namespace {

constexpr double kKnotsPerMetrePerSecond = 1.943844;

// Packs degrees and minutes into one number, degrees * 100 + minutes, as NMEA writes positions:
// 47.5 gives 47 * 100 + 0.5 * 60 = 4730. The sign is lost, so the caller has to pass the
// hemisphere separately.
double NmeaAngle(double degrees) {
  const double whole = std::floor(std::fabs(degrees));
  return whole * 100 + (std::fabs(degrees) - whole) * 60;
}

// The letter carries the sign that NmeaAngle drops: latitude -33.25 becomes 3315 with "S". Zero
// counts as north and east.
LATLONG PositionOf(const SurveyWalk::State& state) {
  LATLONG position;
  position.Latitude.Set(NmeaAngle(state.latitude), state.latitude >= 0 ? "N" : "S");
  position.Longitude.Set(NmeaAngle(state.longitude), state.longitude >= 0 ? "E" : "W");
  return position;
}

// Finish changes the sentence in place, so Text may be read only after it.
std::string Finished(CSENTENCE& sentence) {
  sentence.Finish();
  return sentence.Text;
}

}  // namespace

// `seconds` picks the place on the walk, `utc` and `hundredths` the time printed. Nothing here
// ties them together, so the caller must advance them in step and keep `hundredths` within 0 to 99
// for its two digits.
std::vector<std::string> SentencesForFix(const SurveyWalk& walk, double seconds, std::time_t utc,
                                         int hundredths) {
  const SurveyWalk::State state = walk.At(seconds);
  const std::vector<SurveyWalk::Satellite> sky = walk.SkyAt(seconds);
  // Broken down with <chrono> rather than gmtime_r, which shares the C library's time-zone
  // state with every other thread's local-time conversions.
  const std::chrono::sys_seconds moment{std::chrono::seconds(utc)};
  // floor goes to the earlier midnight even before 1970, so the time of day is never negative: -1
  // second gives the day before and 23:59:59.
  const auto day = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day calendar(day);
  const std::chrono::hh_mm_ss clock(moment - day);
  const int day_of_month = static_cast<int>(static_cast<unsigned>(calendar.day()));
  const int month = static_cast<int>(static_cast<unsigned>(calendar.month()));
  const int year = static_cast<int>(calendar.year());
  const std::string time =
      platform::Format("%02d%02d%02d.%02d", static_cast<int>(clock.hours().count()),
                       static_cast<int>(clock.minutes().count()),
                       static_cast<int>(clock.seconds().count()), hundredths);
  const std::string date = platform::Format("%02d%02d%02d", day_of_month, month, year % 100);
  const LATLONG position = PositionOf(state);
  std::vector<int> used;
  // Satellites without a signal are in view but not used. GSA has twelve slots, so the list stops
  // there, in the order of the sky.
  for (const auto& satellite : sky)
    if (satellite.snr > 0 && used.size() < 12) used.push_back(satellite.prn);
  const double knots = state.speed * kKnotsPerMetrePerSecond;
  // Six used satellites switch the whole fix to differential: quality 2, mode "D" and the
  // correction fields in GGA. With five it is quality 1 and mode "A".
  const bool differential = used.size() >= 6;
  const char* mode = differential ? "D" : "A";
  std::vector<std::string> sentences;

  CSENTENCE gga;
  gga = std::string("$GPGGA");
  gga += time;
  gga += position;
  gga += differential ? 2 : 1;
  gga += static_cast<int>(used.size());
  // Falls as satellites are added: 6 give 1.6, 12 give 1.1. The max avoids a division by zero when
  // none is used, which gives 6.6.
  gga += platform::Format("%.1f", 0.6 + 6.0 / std::max<std::size_t>(used.size(), 1));
  gga += platform::Format("%.1f", state.altitude);
  gga += std::string("M");
  gga += std::string("18.6");
  gga += std::string("M");
  gga += std::string(differential ? "1.2" : "");
  gga += std::string(differential ? "0031" : "");
  sentences.push_back(Finished(gga));

  CSENTENCE rmc;
  rmc = std::string("$GPRMC");
  rmc += time;
  rmc += NMEA_TRUE;
  rmc += position;
  rmc += platform::Format("%.2f", knots);
  rmc += platform::Format("%.1f", state.course);
  rmc += date;
  rmc += std::string("8.9");
  rmc += EAST;
  rmc += std::string(mode);
  sentences.push_back(Finished(rmc));

  CSENTENCE gsa;
  gsa = std::string("$GPGSA");
  gsa += std::string("A");
  gsa += std::string(used.size() >= 4 ? "3" : "1");
  // Runs to twelve whatever the count, so that the fields after the slots keep their places.
  for (std::size_t i = 0; i < 12; ++i) {
    gsa += i < used.size() ? platform::Format("%02d", used[i]) : std::string();
  }
  gsa += std::string("1.6");
  gsa += std::string("0.9");
  gsa += std::string("1.3");
  sentences.push_back(Finished(gsa));

  // Rounds up at four satellites a message: 9 give (9 + 3) / 4 = 3, the last holding one. An empty
  // sky still sends one message, with the count 00.
  const int messages = std::max<int>(1, (static_cast<int>(sky.size()) + 3) / 4);
  for (int message = 0; message < messages; ++message) {
    CSENTENCE gsv;
    gsv = std::string("$GPGSV");
    gsv += messages;
    gsv += message + 1;
    gsv += platform::Format("%02d", static_cast<int>(sky.size()));
    for (std::size_t i = message * 4;
         i < sky.size() && i < static_cast<std::size_t>(message * 4 + 4); ++i) {
      gsv += platform::Format("%02d", sky[i].prn);
      gsv += platform::Format("%02d", static_cast<int>(sky[i].elevation));
      gsv += platform::Format("%03d", static_cast<int>(sky[i].azimuth));
      gsv += sky[i].snr > 0 ? platform::Format("%02d", sky[i].snr) : std::string();
    }
    sentences.push_back(Finished(gsv));
  }

  CSENTENCE vtg;
  vtg = std::string("$GPVTG");
  vtg += platform::Format("%.1f", state.course);
  vtg += std::string("T");
  // Takes off the 8.9 degrees of east variation that RMC states. Adding 360 before fmod keeps the
  // result positive: course 5.0 gives 356.1.
  vtg += platform::Format("%.1f", std::fmod(state.course - 8.9 + 360.0, 360.0));
  vtg += std::string("M");
  vtg += platform::Format("%.2f", knots);
  vtg += std::string("N");
  vtg += platform::Format("%.2f", state.speed * 3.6);
  vtg += std::string("K");
  vtg += std::string(mode);
  sentences.push_back(Finished(vtg));

  CSENTENCE gll;
  gll = std::string("$GPGLL");
  gll += position;
  gll += time;
  gll += NMEA_TRUE;
  gll += std::string(mode);
  sentences.push_back(Finished(gll));

  CSENTENCE zda;
  zda = std::string("$GPZDA");
  zda += time;
  zda += day_of_month;
  zda += month;
  zda += year;
  zda += std::string("00");
  zda += std::string("00");
  sentences.push_back(Finished(zda));

  // Garmin's estimated position error, a proprietary sentence many receivers copy.
  CSENTENCE accuracy;
  accuracy = std::string("$PGRME");
  accuracy += std::string(state.standing ? "0.9" : "1.7");
  accuracy += std::string("M");
  accuracy += std::string("1.4");
  accuracy += std::string("M");
  accuracy += std::string(state.standing ? "1.7" : "2.3");
  accuracy += std::string("M");
  sentences.push_back(Finished(accuracy));
  return sentences;
}

}  // namespace tarvo::tool
