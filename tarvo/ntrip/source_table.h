#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::ntrip {

/// One STR row: a stream the caster offers.
///   STR;RTCM3EU;Frankfurt;RTCM 3.2;1005(10),1077(1);2;GPS+GLO;EUREF;DEU;50.09;8.66;1;0;sNTRIP;none;B;N;9600;
struct MountPoint {
  std::string name;
  std::string identifier;  ///< usually the place
  std::string format;      ///< "RTCM 3.2"
  std::string format_details;
  int carrier = 0;  ///< 0: none, 1: L1, 2: L1 and L2
  std::string navigation_system;
  std::string network;
  std::string country;
  double latitude = 0;
  double longitude = 0;
  bool wants_position = false;  ///< nmea=1: the caster needs the client's GGA (virtual stations)
  bool network_solution = false;
  std::string generator;
  std::string compression;
  std::string authentication;  ///< N none, B basic, D digest
  bool fee = false;
  int bit_rate = 0;
};

/// One CAS row: another caster.
struct CasterEntry {
  std::string host;
  int port = 0;
  std::string identifier;
  std::string operator_name;
  bool wants_position = false;
  std::string country;
  double latitude = 0;
  double longitude = 0;
};

/// One NET row: a network of stations.
struct NetworkEntry {
  std::string identifier;
  std::string operator_name;
  std::string authentication;
  bool fee = false;
  std::string web_address;
};

/// A caster's source table. Rows of an unknown kind, and rows too short for their kind, are
/// counted, not kept; a number that does not read is 0.
struct SourceTable {
  std::vector<MountPoint> mount_points;
  std::vector<CasterEntry> casters;
  std::vector<NetworkEntry> networks;
  std::size_t unknown_rows = 0;
  bool complete = false;  ///< the ENDSOURCETABLE line was seen
};

/// Parses the table's body (the lines after the response head). Lines end in CR LF or LF.
SourceTable ParseSourceTable(std::string_view text);

/// The mount point of that name (names compare exactly, as casters do); null when none.
const MountPoint* FindMountPoint(const SourceTable& table, std::string_view name);
/// The mount point nearest to the position, by great-circle distance; null when the table
/// has none. Mount points at 0,0 (no position given) come last.
const MountPoint* NearestMountPoint(const SourceTable& table, double latitude, double longitude);
/// Great-circle distance on a sphere of the Earth's mean radius, in metres.
double GreatCircleMetres(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace tarvo::ntrip
