/*
 * Builds the sky plot as SVG text, layer by layer. OnPlot maps every sky direction to the canvas,
 * so grid, paths and marks agree, while the shape and signal tables feed both the marks and the
 * legend that explains them. The small helpers return markup strings and the Write functions
 * stream them. WriteSkyPlotSvg runs these in painting order into a private buffer, then copies the
 * finished document to the caller's stream.
 */
#include "tools/tarvo/sky_plot_svg.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <numbers>
#include <optional>
#include <sstream>

#include "tools/tarvo/markup_text.h"

namespace tarvo::tool {
namespace {

using tarvo::nmea::SatellitePath;
using tarvo::nmea::SkyPlotSatellite;
using tarvo::nmea::SkyPosition;

// These sizes depend on each other: the horizon spans 290 - 220 = 70 to 510 on both axes, which
// leaves room for the title above, and the east label starts at 518, before the legend at 560.
constexpr int kWidth = 760;
constexpr int kHeight = 560;
constexpr double kCentreX = 290;
constexpr double kCentreY = 290;
constexpr double kRadius = 220;  // the horizon
constexpr double kMarkSize = 8;
constexpr double kLegendX = 560;
constexpr const char* kInk = "#333333";

struct Point {
  double x = 0;
  double y = 0;
};

std::string Number(double value) {
  return FixedNumber(value, 1);
}

// Elevation 90 at the centre, 0 on the horizon; azimuth clockwise from north at the top. An
// elevation out of range (a receiver's fault) is drawn at the nearer end of the range.
Point OnPlot(double elevation, double azimuth) {
  // The distance from the centre grows linearly as the elevation falls: elevation 30 gives 220 *
  // 60 / 90 = 146.7, so at azimuth 90 the point is (436.7, 290).
  const double r = kRadius * (90.0 - std::clamp(elevation, 0.0, 90.0)) / 90.0;
  const double angle = azimuth * std::numbers::pi / 180.0;
  // The cosine is subtracted because y grows downwards in SVG; adding it would put north at the
  // bottom.
  return {kCentreX + r * std::sin(angle), kCentreY - r * std::cos(angle)};
}

// A signal's colour, from red (weak) to green (strong); grey when not tracked.
struct SignalBand {
  int from;  // dB-Hz, inclusive
  const char* colour;
  const char* label;
};
// The order must stay from strongest to weakest, since SignalColour takes the first band whose
// lower limit is met: 42 fails 50 and stops at 40.
constexpr SignalBand kBands[] = {
    {50, "#1a9850", "50 and more"}, {40, "#66bd63", "40 to 49"}, {30, "#d9b100", "30 to 39"},
    {20, "#f46d43", "20 to 29"},    {0, "#d73027", "below 20"},
};
constexpr const char* kUntracked = "#9e9e9e";

const char* SignalColour(const std::optional<int>& snr) {
  // A ratio of zero counts as not tracked, just like a missing one, so the "below 20" band in
  // effect covers 1 to 19.
  if (!snr || *snr <= 0) return kUntracked;
  for (const SignalBand& band : kBands)
    if (*snr >= band.from) return band.colour;
  return kBands[std::size(kBands) - 1].colour;
}

// One shape per system; a system not listed (GN, SBAS, others) gets the last.
struct SystemShape {
  const char* system;
  const char* shape;  // "circle", "square", "diamond", "triangle", "down", "hexagon", "star"
};
// The entry with the empty name must stay last: ShapeOf falls back to the last index, and the
// legend labels the empty name "other".
constexpr SystemShape kShapes[] = {
    {"GPS", "circle"}, {"GLONASS", "square"}, {"Galileo", "diamond"}, {"BeiDou", "triangle"},
    {"QZSS", "down"},  {"NavIC", "hexagon"},  {"", "star"},
};

const char* ShapeOf(const std::string& system) {
  for (const SystemShape& entry : kShapes)
    if (entry.system == system) return entry.shape;
  return kShapes[std::size(kShapes) - 1].shape;
}

// A regular polygon of `corners` around `at`, the first corner at `start` degrees from up.
std::string Polygon(Point at, int corners, double radius, double start) {
  std::string points;
  // With start 0 the first corner lies straight above the centre. Four corners starting at 45 give
  // an upright square, and at 0 a diamond.
  for (int i = 0; i < corners; ++i) {
    const double angle = (start + 360.0 * i / corners) * std::numbers::pi / 180.0;
    if (i > 0) points += ' ';
    points +=
        Number(at.x + radius * std::sin(angle)) + "," + Number(at.y - radius * std::cos(angle));
  }
  return "<polygon points=\"" + points + "\"";
}

// The element of a mark, open for its paint attributes.
std::string Shape(const char* shape, Point at) {
  // The returned element has no closing "/>"; Mark adds the paint and closes it. A name not tested
  // below is drawn as the star.
  const std::string name = shape;
  if (name == "circle")
    return "<circle cx=\"" + Number(at.x) + "\" cy=\"" + Number(at.y) + "\" r=\"" +
           Number(kMarkSize * 0.85) + "\"";
  // The factors are distances from centre to corner: 8 * 1.05 = 8.4 gives a square with sides of
  // about 11.9, close to the circle's diameter of 13.6.
  if (name == "square") return Polygon(at, 4, kMarkSize * 1.05, 45);
  if (name == "diamond") return Polygon(at, 4, kMarkSize * 1.15, 0);
  if (name == "triangle") return Polygon(at, 3, kMarkSize * 1.2, 0);
  if (name == "down") return Polygon(at, 3, kMarkSize * 1.2, 180);
  if (name == "hexagon") return Polygon(at, 6, kMarkSize, 0);
  std::string points;  // a five-pointed star
  // Ten points 36 degrees apart alternate between radius 9.6 for the tips and 4 for the notches,
  // starting with a tip at the top.
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? kMarkSize * 1.2 : kMarkSize * 0.5;
    const double angle = 36.0 * i * std::numbers::pi / 180.0;
    if (i > 0) points += ' ';
    points +=
        Number(at.x + radius * std::sin(angle)) + "," + Number(at.y - radius * std::cos(angle));
  }
  return "<polygon points=\"" + points + "\"";
}

// Filled with the signal's colour when used; else hollow, outlined in it.
std::string Mark(const char* shape, Point at, const char* colour, bool used) {
  if (used)
    return Shape(shape, at) + " fill=\"" + colour + "\" stroke=\"" + kInk +
           "\" stroke-width=\"1\"/>";
  return Shape(shape, at) + " fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2.5\"/>";
}

// The point is the text's baseline, hence the small downward offsets callers add to centre a label
// on a mark. Only the text is escaped, so anchor and size must be plain literals.
std::string Text(Point at, const std::string& text, const char* anchor = "start",
                 const char* size = "13") {
  return "<text x=\"" + Number(at.x) + "\" y=\"" + Number(at.y) + "\" text-anchor=\"" + anchor +
         "\" font-size=\"" + size + "\">" + XmlEscaped(text) + "</text>";
}

void WriteGrid(std::ostream& out) {
  out << "<g class=\"grid\" fill=\"none\" stroke=\"#b0b0b0\" stroke-width=\"1\">\n";
  // Because OnPlot is linear in elevation, equal steps give evenly spaced rings, here with radii
  // 220, 146.7 and 73.3.
  for (const int elevation : {0, 30, 60})
    out << "<circle cx=\"" << Number(kCentreX) << "\" cy=\"" << Number(kCentreY) << "\" r=\""
        << Number(kRadius * (90 - elevation) / 90.0) << "\"/>\n";
  // Each pass draws a full diameter to the opposite azimuth: north to south, then east to west.
  for (const int azimuth : {0, 90}) {
    const Point from = OnPlot(0, azimuth);
    const Point to = OnPlot(0, azimuth + 180);
    out << "<line x1=\"" << Number(from.x) << "\" y1=\"" << Number(from.y) << "\" x2=\""
        << Number(to.x) << "\" y2=\"" << Number(to.y) << "\"/>\n";
  }
  out << "</g>\n<g class=\"labels\" fill=\"#555555\" font-family=\"sans-serif\">\n";
  for (const int elevation : {0, 30, 60}) {
    const Point at = OnPlot(elevation, 0);
    out << Text({at.x + 4, at.y + 14}, std::to_string(elevation) + "°", "start", "11") << "\n";
  }
  struct Direction {
    int azimuth;
    const char* name;
    double dx, dy;
    const char* anchor;
  };
  // The offsets push each label outside the horizon. South needs 22 against north's 10 because
  // text rises from its baseline, back towards the circle.
  const Direction directions[] = {{0, "N 0°", 0, -10, "middle"},
                                  {90, "E 90°", 8, 5, "start"},
                                  {180, "S 180°", 0, 22, "middle"},
                                  {270, "W 270°", -8, 5, "end"}};
  for (const Direction& direction : directions) {
    const Point at = OnPlot(0, direction.azimuth);
    out << Text({at.x + direction.dx, at.y + direction.dy}, direction.name, direction.anchor, "14")
        << "\n";
  }
  out << "</g>\n";
}

// The angle between two directions on the sky, in degrees.
double SkyAngle(const SkyPosition& a, const SkyPosition& b) {
  const double to_radians = std::numbers::pi / 180.0;
  // This is the spherical law of cosines. Comparing azimuths alone would mislead near the zenith:
  // two points at elevation 80 with azimuths 0 and 180 are only 20 degrees apart. The cosine also
  // handles the wrap at north, so 359 and 1 differ by 2.
  const double cosine = std::sin(a.Elevation * to_radians) * std::sin(b.Elevation * to_radians) +
                        std::cos(a.Elevation * to_radians) * std::cos(b.Elevation * to_radians) *
                            std::cos((a.Azimuth - b.Azimuth) * to_radians);
  // Rounding can push the cosine of two equal directions just above 1, where acos gives NaN; the
  // limit test in WritePaths would then fail and break the path.
  return std::acos(std::clamp(cosine, -1.0, 1.0)) / to_radians;
}

// A satellite that set and rose again elsewhere jumps: its path breaks there rather than
// cross the plot. Reports come seconds to minutes apart, a few degrees at most.
constexpr double kPassBreakDegrees = 25.0;

// Draws the points from `from` up to but not including `to`. `from` must not exceed `to`, as the
// unsigned difference would wrap.
void WritePolyline(std::ostream& out, const SatellitePath& path, std::size_t from, std::size_t to) {
  if (to - from < 2) return;  // a satellite that stood still has no path to draw
  out << "<polyline class=\"track\" data-system=\"" << XmlEscaped(path.System)
      << "\" data-number=\"" << path.Number << "\" points=\"";
  for (std::size_t i = from; i < to; ++i) {
    const Point at = OnPlot(path.Points[i].Elevation, path.Points[i].Azimuth);
    out << (i > from ? " " : "") << Number(at.x) << "," << Number(at.y);
  }
  out << "\"/>\n";
}

void WritePaths(std::ostream& out, const std::vector<SatellitePath>& paths) {
  out << "<g class=\"tracks\" fill=\"none\" stroke=\"#4a7ab0\" stroke-opacity=\"0.55\" "
         "stroke-width=\"2\" stroke-linejoin=\"round\">\n";
  for (const SatellitePath& path : paths) {
    std::size_t pass_start = 0;
    for (std::size_t i = 1; i < path.Points.size(); ++i) {
      // A jump ends the pass before point i and starts the next at i. With four points and a jump
      // between the second and third, the ranges are 0 to 2 here and 2 to 4 after the loop.
      if (SkyAngle(path.Points[i - 1], path.Points[i]) <= kPassBreakDegrees) continue;
      WritePolyline(out, path, pass_start, i);
      pass_start = i;
    }
    // The last pass has no jump to end it, so it is written here. An empty path arrives as 0 to 0
    // and draws nothing.
    WritePolyline(out, path, pass_start, path.Points.size());
  }
  out << "</g>\n";
}

void WriteSatellites(std::ostream& out, const std::vector<SkyPlotSatellite>& satellites) {
  out << "<g class=\"satellites\" font-family=\"sans-serif\" fill=\"" << kInk << "\">\n";
  for (const SkyPlotSatellite& satellite : satellites) {
    // Without both angles there is no place for a mark. Such satellites still count in the
    // heading, and the legend gives their number by the same test, so the two conditions must stay
    // alike.
    if (!satellite.Elevation || !satellite.Azimuth) continue;
    const Point at = OnPlot(*satellite.Elevation, *satellite.Azimuth);
    out << "<g class=\"satellite " << (satellite.Used ? "used" : "unused") << "\" data-system=\""
        << XmlEscaped(satellite.System) << "\" data-number=\"" << satellite.Number << "\">"
        << Mark(ShapeOf(satellite.System), at, SignalColour(satellite.SignalToNoise),
                satellite.Used)
        << Text({at.x + kMarkSize + 3, at.y + 4}, std::to_string(satellite.Number)) << "</g>\n";
  }
  out << "</g>\n";
}

void WriteLegend(std::ostream& out, const std::vector<SkyPlotSatellite>& satellites) {
  out << "<g class=\"legend\" font-family=\"sans-serif\" fill=\"" << kInk << "\">\n";
  // y is the running baseline: each row advances it before drawing, so an added row moves
  // everything below it. With the present tables the last possible line lands at 496 of the 560
  // available.
  double y = 70;
  out << Text({kLegendX, y}, "Systems", "start", "14") << "\n";
  for (const SystemShape& entry : kShapes) {
    const std::string name = *entry.system != '\0' ? entry.system : "other";
    y += 24;
    out << Mark(entry.shape, {kLegendX + 10, y - 4}, kInk, true) << Text({kLegendX + 26, y}, name)
        << "\n";
  }
  y += 34;
  out << Text({kLegendX, y}, "Signal (dB-Hz)", "start", "14") << "\n";
  // y is captured by reference, so each call takes the next row and the order of the calls is the
  // order on the page.
  const auto swatch = [&](const char* colour, const std::string& label) {
    y += 22;
    out << "<rect x=\"" << Number(kLegendX + 3) << "\" y=\"" << Number(y - 12) << "\" width=\"14\""
        << " height=\"14\" fill=\"" << colour << "\"/>" << Text({kLegendX + 26, y}, label) << "\n";
  };
  for (const SignalBand& band : kBands) swatch(band.colour, band.label);
  swatch(kUntracked, "not tracked");
  y += 34;
  out << Mark("circle", {kLegendX + 10, y - 4}, kInk, true)
      << Text({kLegendX + 26, y}, "used in fix") << "\n";
  y += 24;
  out << Mark("circle", {kLegendX + 10, y - 4}, kUntracked, false)
      << Text({kLegendX + 26, y}, "not used") << "\n";
  int without_position = 0;
  for (const SkyPlotSatellite& satellite : satellites)
    if (!satellite.Elevation || !satellite.Azimuth) ++without_position;
  if (without_position > 0) {
    y += 34;
    out << Text({kLegendX, y}, std::to_string(without_position) + " without a position", "start",
                "12")
        << "\n";
  }
  out << "</g>\n";
}

}  // namespace

void WriteSkyPlotSvg(std::ostream& out, const SkyPlotContent& content) {
  int used = 0;
  for (const SkyPlotSatellite& satellite : content.satellites)
    if (satellite.Used) ++used;
  // The text is built in a stream of its own with the classic locale, so digit grouping set on the
  // caller's stream cannot get into the numbers, and that stream's locale is left alone.
  std::ostringstream svg;
  svg.imbue(std::locale::classic());
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << kWidth
      << "\" height=\"" << kHeight << "\" viewBox=\"0 0 " << kWidth << " " << kHeight << "\">\n"
      << "<title>" << XmlEscaped("Sky plot: " + content.title) << "</title>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  // Later SVG elements paint over earlier ones, so this order keeps the marks above the paths and
  // the paths above the grid.
  WriteGrid(svg);
  if (!content.paths.empty()) WritePaths(svg, content.paths);
  WriteSatellites(svg, content.satellites);
  WriteLegend(svg, content.satellites);
  svg << "<g font-family=\"sans-serif\" fill=\"" << kInk << "\">"
      << Text({20, 28}, content.title, "start", "15")
      << Text({20, 48},
              std::to_string(content.satellites.size()) + " satellites in view, " +
                  std::to_string(used) + " used",
              "start", "12")
      << "</g>\n</svg>\n";
  out << svg.str();
}

}  // namespace tarvo::tool
