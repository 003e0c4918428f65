/*
 * Turns the text of a source table into typed rows and looks up mount points among them.
 * ParseSourceTable cuts the text into lines, SplitFields cuts each line at its semicolons, and the
 * first field together with the number of fields decides which reader gets the row. Those readers
 * index their fields unchecked, so the count test made before each call is what keeps them in
 * range. The lookups return pointers into the table's own vector, good only while the table lives
 * and its mount points are not added to or removed.
 */
#include "tarvo/ntrip/source_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace tarvo::ntrip {
namespace {

// The result has at least one field, even for an empty line, and keeps empty ones: "a;;b;" gives
// "a", "", "b" and "". The fields are views into the line, not copies.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(';', start);
    fields.push_back(line.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// Numbers read the same in every locale; a field that does not read is 0.
double Number(std::string_view field) {
  double value = 0;
  const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars also accepts "inf" and "nan", which would upset the distance comparisons, hence the
  // isfinite test. Text after a readable number is ignored: "50.09N" gives 50.09.
  return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

int Whole(std::string_view field) {
  int value = 0;
  const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
  return result.ec == std::errc() ? value : 0;
}

bool Yes(std::string_view field) {
  return field == "1" || field == "Y";
}

// Index n holds the field the header numbers n + 1, so f must have at least 18 entries. Assigning
// a view to a string copies it, so the row does not depend on the parsed text.
MountPoint ReadMountPoint(const std::vector<std::string_view>& f) {
  MountPoint row;
  row.name = f[1];
  row.identifier = f[2];
  row.format = f[3];
  row.format_details = f[4];
  row.carrier = Whole(f[5]);
  row.navigation_system = f[6];
  row.network = f[7];
  row.country = f[8];
  row.latitude = Number(f[9]);
  row.longitude = Number(f[10]);
  row.wants_position = Yes(f[11]);
  row.network_solution = Yes(f[12]);
  row.generator = f[13];
  row.compression = f[14];
  row.authentication = f[15];
  row.fee = Yes(f[16]);
  row.bit_rate = Whole(f[17]);
  return row;
}

CasterEntry ReadCaster(const std::vector<std::string_view>& f) {
  CasterEntry row;
  row.host = f[1];
  row.port = Whole(f[2]);
  row.identifier = f[3];
  row.operator_name = f[4];
  row.wants_position = Yes(f[5]);
  row.country = f[6];
  row.latitude = Number(f[7]);
  row.longitude = Number(f[8]);
  return row;
}

NetworkEntry ReadNetwork(const std::vector<std::string_view>& f) {
  NetworkEntry row;
  row.identifier = f[1];
  row.operator_name = f[2];
  row.authentication = f[3];
  row.fee = Yes(f[4]);
  row.web_address = f[5];
  return row;
}

}  // namespace

SourceTable ParseSourceTable(std::string_view text) {
  // The fewest fields each kind of row needs before its optional "misc" field.
  constexpr std::size_t kMountPointFields = 18;
  constexpr std::size_t kCasterFields = 9;
  constexpr std::size_t kNetworkFields = 6;
  SourceTable table;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 and a last line without a line end would be
    // read forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line == "ENDSOURCETABLE") {
      table.complete = true;
      break;
    }
    // A row such as "STR;A;B" has three fields, fewer than 18, and so is counted in unknown_rows.
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields[0] == "STR" && fields.size() >= kMountPointFields)
      table.mount_points.push_back(ReadMountPoint(fields));
    else if (fields[0] == "CAS" && fields.size() >= kCasterFields)
      table.casters.push_back(ReadCaster(fields));
    else if (fields[0] == "NET" && fields.size() >= kNetworkFields)
      table.networks.push_back(ReadNetwork(fields));
    else
      ++table.unknown_rows;
  }
  return table;
}

// When names repeat, the first row in the table's order wins.
const MountPoint* FindMountPoint(const SourceTable& table, std::string_view name) {
  for (const MountPoint& mount_point : table.mount_points)
    if (mount_point.name == name) return &mount_point;
  return nullptr;
}

double GreatCircleMetres(double latitude1, double longitude1, double latitude2, double longitude2) {
  constexpr double kEarthRadius = 6371008.8;
  constexpr double kRadians = std::numbers::pi / 180;
  const double phi1 = latitude1 * kRadians;
  const double phi2 = latitude2 * kRadians;
  const double half_dphi = (phi2 - phi1) / 2;
  const double half_dlambda = (longitude2 - longitude1) * kRadians / 2;
  // The haversine form stays accurate for short distances.
  const double a = std::sin(half_dphi) * std::sin(half_dphi) + std::cos(phi1) * std::cos(phi2) *
                                                                   std::sin(half_dlambda) *
                                                                   std::sin(half_dlambda);
  // Rounding can lift a just above 1 for opposite points, where asin would give NaN. One degree of
  // latitude gives half_dphi 0.0087266 and so about 111195 m.
  return 2 * kEarthRadius * std::asin(std::sqrt(std::min(1.0, a)));
}

const MountPoint* NearestMountPoint(const SourceTable& table, double latitude, double longitude) {
  const MountPoint* nearest = nullptr;
  double nearest_metres = std::numeric_limits<double>::infinity();
  for (const MountPoint& mount_point : table.mount_points) {
    const bool placed = mount_point.latitude != 0 || mount_point.longitude != 0;
    // An unplaced mount point gets the largest finite distance, so a placed one beats it wherever
    // it stands in the table.
    const double metres =
        placed ? GreatCircleMetres(latitude, longitude, mount_point.latitude, mount_point.longitude)
               : std::numeric_limits<double>::max();
    // The strict comparison keeps the earlier row on a tie.
    if (nearest == nullptr || metres < nearest_metres) {
      nearest = &mount_point;
      nearest_metres = metres;
    }
  }
  return nearest;
}

}  // namespace tarvo::ntrip
