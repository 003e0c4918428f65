/*
 * Writes fixes to a stream as GPX, GeoJSON or CSV. The constructor writes the opening, Add one
 * entry per usable fix, and Finish the closing, so the calls must come in that order and Finish
 * just once. Entries go straight to the stream; only GeoJSON also keeps the positions in memory,
 * for the line that Finish adds. The entry functions dereference latitude and longitude unchecked
 * and rely on the test in Add. Stream errors are left for the caller to look at.
 */
#include "tools/tarvo/track_writer.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "tarvo/nmea/core/utc_time.h"
#include "tools/tarvo/fix_json.h"
#include "tools/tarvo/markup_text.h"

namespace tarvo::tool {
namespace {

using tarvo::nmea::Fix;
using tarvo::nmea::IsoText;

constexpr int kDegreeDecimals = 9;  // 0.1 mm of latitude
constexpr int kMetreDecimals = 3;

// GPX's fix enumeration: none, 2d, 3d, dgps, pps; empty for what it has no word for
// (estimated, manual, simulation) and when the fix does not say.
std::string GpxFixWord(const Fix& fix) {
  // The quality decides first, and the mode matters only when the quality is 1 or missing. Quality
  // 4 in mode 3 gives "dgps", quality 1 in mode 3 gives "3d", and quality 6 gives nothing whatever
  // the mode.
  if (fix.Quality) {
    switch (*fix.Quality) {
      case 0:
        return "none";
      case 2:
      case 4:  // RTK fixed and float are differential too
      case 5:
        return "dgps";
      case 3:
        return "pps";
      case 1:
        break;
      default:
        return {};
    }
  }
  if (fix.FixMode == 2) return "2d";
  if (fix.FixMode == 3) return "3d";
  return {};
}

// A missing value becomes empty text, which leaves out the GPX element and leaves the CSV field
// empty. For whole numbers the decimals are ignored.
template <class Value>
std::string Optional(const std::optional<Value>& value, int decimals) {
  if (!value) return {};
  if constexpr (std::is_integral_v<Value>)
    return std::to_string(*value);
  else
    return FixedNumber(*value, decimals);
}

void WriteGpxPoint(std::ostream& out, const Fix& fix) {
  // GPX's longitude runs from -180 up to but not including 180.
  const double longitude = *fix.Longitude >= 180.0 ? *fix.Longitude - 360.0 : *fix.Longitude;
  out << "<trkpt lat=\"" << FixedNumber(*fix.Latitude, kDegreeDecimals) << "\" lon=\""
      << FixedNumber(longitude, kDegreeDecimals) << "\">";
  // The text is written without escaping, so it must hold no markup characters; numbers, times and
  // the fixed words above have none.
  const auto element = [&](const char* name, const std::string& text) {
    if (!text.empty()) out << "<" << name << ">" << text << "</" << name << ">";
  };
  // The order of the schema's wptType.
  element("ele", Optional(fix.AltitudeMeters, kMetreDecimals));
  if (fix.Utc) element("time", IsoText(*fix.Utc));
  element("fix", GpxFixWord(fix));
  // An empty optional compares as less than 0, so a missing count is skipped by the same test as a
  // negative one.
  if (fix.SatellitesUsed >= 0) element("sat", Optional(fix.SatellitesUsed, 0));  // nonNegative
  element("hdop", Optional(fix.HorizontalDilution, 2));
  element("vdop", Optional(fix.VerticalDilution, 2));
  element("pdop", Optional(fix.PositionDilution, 2));
  out << "</trkpt>\n";
}

// An altitude of 142.0 m with a separation of 47.5 m gives 189.5 m. When either is missing there
// is no height at all, because an altitude above sea level would be wrong as an ellipsoid height.
std::optional<double> EllipsoidHeight(const Fix& fix) {
  if (!fix.AltitudeMeters || !fix.GeoidSeparationMeters) return std::nullopt;
  return *fix.AltitudeMeters + *fix.GeoidSeparationMeters;
}

nlohmann::json Coordinates(double longitude, double latitude, std::optional<double> height) {
  nlohmann::json position = {longitude, latitude};
  if (height) position.push_back(*height);
  return position;
}

nlohmann::json GeoJsonPoint(const Fix& fix) {
  // Made an object explicitly, so that a fix with no details gives {} and not null.
  nlohmann::json properties = nlohmann::json::object();
  if (const std::string time = FixTimeText(fix); !time.empty()) properties["time"] = time;
  if (fix.Quality) properties["quality"] = tarvo::nmea::FixQualityWord(*fix.Quality);
  if (fix.SatellitesUsed) properties["satellites"] = *fix.SatellitesUsed;
  if (fix.HorizontalDilution) properties["hdop"] = *fix.HorizontalDilution;
  if (fix.AltitudeMeters) properties["altitude_msl"] = *fix.AltitudeMeters;
  return {{"type", "Feature"},
          {"geometry",
           {{"type", "Point"},
            {"coordinates", Coordinates(*fix.Longitude, *fix.Latitude, EllipsoidHeight(fix))}}},
          {"properties", properties}};
}

// The fields must stay in the order of the header line that the constructor writes.
void WriteCsvRow(std::ostream& out, const Fix& fix) {
  out << FixTimeText(fix) << "," << FixedNumber(*fix.Latitude, kDegreeDecimals) << ","
      << FixedNumber(*fix.Longitude, kDegreeDecimals) << ","
      << Optional(fix.AltitudeMeters, kMetreDecimals) << ","
      << (fix.Quality ? tarvo::nmea::FixQualityWord(*fix.Quality) : "") << ","
      << Optional(fix.SatellitesUsed, 0) << "," << Optional(fix.HorizontalDilution, 2) << "\n";
}

}  // namespace

TrackWriter::TrackWriter(std::ostream& out, TrackFormat format, const std::string& name)
    : out_(out), format_(format) {
  switch (format_) {
    case TrackFormat::kGpx:
      // The name comes from a file name, which may hold characters such as & that XML does not
      // allow as they are.
      out_
          << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          << "<gpx version=\"1.1\" creator=\"tarvo\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
          << "<trk><name>" << XmlEscaped(name) << "</name><trkseg>\n";
      break;
    case TrackFormat::kGeoJson:
      out_ << "{\"type\":\"FeatureCollection\",\"features\":[\n";
      break;
    case TrackFormat::kCsv:
      out_ << "time,lat,lon,ele,quality,satellites,hdop\n";
      break;
  }
}

bool TrackWriter::Add(const Fix& fix) {
  // Tested before anything is written, so a refused fix leaves neither a stray separator nor half
  // an entry.
  if (!tarvo::nmea::HasUsablePosition(fix)) return false;
  switch (format_) {
    case TrackFormat::kGpx:
      WriteGpxPoint(out_, fix);
      break;
    case TrackFormat::kGeoJson:
      // The comma goes before each feature except the first, because JSON allows none after the
      // last. This relies on written_ being raised only after the entry.
      out_ << (written_ > 0 ? ",\n" : "") << GeoJsonPoint(fix).dump();
      line_.push_back({*fix.Longitude, *fix.Latitude, EllipsoidHeight(fix)});
      break;
    case TrackFormat::kCsv:
      WriteCsvRow(out_, fix);
      break;
  }
  ++written_;
  return true;
}

void TrackWriter::Finish() {
  switch (format_) {
    case TrackFormat::kGpx:
      out_ << "</trkseg></trk>\n</gpx>\n";
      break;
    case TrackFormat::kGeoJson: {
      // RFC 7946: a LineString has two positions or more.
      if (line_.size() >= 2) {
        nlohmann::json coordinates = nlohmann::json::array();
        for (const Position& position : line_)
          coordinates.push_back(
              Coordinates(position.longitude, position.latitude, position.height));
        const nlohmann::json line = {
            {"type", "Feature"},
            {"geometry", {{"type", "LineString"}, {"coordinates", coordinates}}},
            {"properties", {{"fixes", line_.size()}}}};
        // Two positions mean that features have been written, so the leading comma is valid here.
        out_ << ",\n" << line.dump();
      }
      out_ << "\n]}\n";
      break;
    }
    case TrackFormat::kCsv:
      break;
  }
  // Pushes out buffered text, so that a write error shows in the stream's state when the caller
  // looks at it.
  out_.flush();
}

}  // namespace tarvo::tool
