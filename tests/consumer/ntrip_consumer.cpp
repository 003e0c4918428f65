// A user's program that links Tarvo::ntrip from the installed package.
#include <cstdio>
#include <string>

#include <tarvo/ntrip/ntrip.h>

// Ranks a one-entry source table by distance from 60.17, 24.94, then puts the mount point found
// into a request. Exit code 1 means that the table or the search failed, 2 that the request text
// did.
int main() {
  const tarvo::ntrip::SourceTable table = tarvo::ntrip::ParseSourceTable(
      "STR;TAMPERE;Tampere;RTCM "
      "3.2;1005(10);2;GPS;NONE;FIN;61.50;23.76;1;0;sNTRIP;none;B;N;9600;\r\n"
      "ENDSOURCETABLE\r\n");
  const tarvo::ntrip::MountPoint* nearest = tarvo::ntrip::NearestMountPoint(table, 60.17, 24.94);
  if (nearest == nullptr || nearest->name != "TAMPERE" || !nearest->wants_position) return 1;
  tarvo::ntrip::Request request;
  request.host = "caster";
  request.mount = nearest->name;
  request.user = "u";
  request.password = "p";
  const std::string text = tarvo::ntrip::BuildRequest(request);
  // "dTpw" is the Base64 form of "u:p", user and password joined by a colon.
  if (text.find("Authorization: Basic dTpw\r\n") == std::string::npos) return 2;
  std::printf("ntrip consumer: nearest mount point %s\n", nearest->name.c_str());
  return 0;
}
