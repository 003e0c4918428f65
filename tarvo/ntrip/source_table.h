#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::ntrip {

/// One STR row: a stream the caster offers. Fields are counted from 1, the row's tag "STR"
/// being field 1; field 19 (misc) is not kept.
///   STR;RTCM3EU;Frankfurt;RTCM 3.2;1005(10),1077(1);2;GPS+GLO;EUREF;DEU;50.09;8.66;1;0;sNTRIP;none;B;N;9600;
struct MountPoint {
  std::string name;               ///< field 2, mountpoint: what a request asks for after "GET /"
  std::string identifier;         ///< field 3, identifier: usually the place
  std::string format;             ///< field 4, format: "RTCM 3.2"
  std::string format_details;     ///< field 5: message numbers, each with its interval in seconds
                                  ///< in brackets: "1005(10),1077(1)"
  int carrier = 0;                ///< field 6: 0: none, 1: L1, 2: L1 and L2
  std::string navigation_system;  ///< field 7, nav-system: the constellations, "GPS+GLO"
  std::string network;            ///< field 8: the network the station belongs to, "EUREF"
  std::string country;            ///< field 9: the ISO 3166 three-letter country code, "DEU"
  double latitude = 0;            ///< field 10: degrees, north positive; 0 when not given
  double longitude = 0;           ///< field 11: degrees, east positive; 0 when not given
  bool wants_position = false;    ///< field 12, nmea=1: the caster needs the client's GGA
                                  ///< (virtual stations)
  bool network_solution = false;  ///< field 13, solution=1: made from a network of stations
                                  ///< rather than one
  std::string generator;          ///< field 14: the hardware or software making the stream
  std::string compression;        ///< field 15, compr-encryp: "none" when the stream is plain
  std::string authentication;     ///< field 16: N none, B basic, D digest
  bool fee = false;               ///< field 17, Y: the stream is charged for
  int bit_rate = 0;               ///< field 18: the stream's rate, in bits per second
};

/// One CAS row: another caster. Fields are counted from 1, the row's tag "CAS" being field 1;
/// fields 10 to 12 (fallback host and port, misc) are not kept.
struct CasterEntry {
  std::string host;             ///< field 2: the caster's host name or IP address
  int port = 0;                 ///< field 3: the caster's TCP port
  std::string identifier;       ///< field 4: the caster's name, often its place
  std::string operator_name;    ///< field 5, operator: who runs the caster
  bool wants_position = false;  ///< field 6, nmea=1: the caster takes the client's GGA
  std::string country;          ///< field 7: the ISO 3166 three-letter country code
  double latitude = 0;          ///< field 8: degrees, north positive
  double longitude = 0;         ///< field 9: degrees, east positive
};

/// One NET row: a network of stations. Fields are counted from 1, the row's tag "NET" being
/// field 1; fields 7 to 9 (stream and registration web addresses, misc) are not kept.
struct NetworkEntry {
  std::string identifier;      ///< field 2: the network's name, as in the STR rows' field 8
  std::string operator_name;   ///< field 3, operator: who runs the network
  std::string authentication;  ///< field 4: N none, B basic, D digest
  bool fee = false;            ///< field 5, Y: the network's streams are charged for
  std::string web_address;     ///< field 6, web-net: the address of the network's web page
};

/// A caster's source table. Rows of an unknown kind, and rows too short for their kind, are
/// counted, not kept; a number that does not read is 0.
struct SourceTable {
  std::vector<MountPoint> mount_points;  ///< the STR rows, in the table's order
  std::vector<CasterEntry> casters;      ///< the CAS rows, in the table's order
  std::vector<NetworkEntry> networks;    ///< the NET rows, in the table's order
  std::size_t unknown_rows = 0;          ///< rows of an unknown kind or too short for their kind
  bool complete = false;                 ///< the ENDSOURCETABLE line was seen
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
