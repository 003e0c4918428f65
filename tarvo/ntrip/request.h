#pragma once

#include <string>

namespace tarvo::ntrip {

/// NTRIP 1 is HTTP/1.0-like with an "ICY 200 OK" answer; NTRIP 2 is HTTP/1.1 and may send the
/// stream in chunks.
enum class NtripRevision { k1, k2 };

/// What a client asks a caster for: a mount point's stream, or the source table.
struct Request {
  std::string host;      ///< the caster's host, for the Host line (revision 2)
  int port = 2101;       ///< the caster's TCP port, for the Host line (revision 2)
  std::string mount;     ///< empty: the source table
  std::string user;      ///< empty: no Authorization line
  std::string password;  ///< the user's password, for Basic authorisation
  NtripRevision revision = NtripRevision::k2;  ///< which NTRIP revision the request is written in
  std::string gga;  ///< a GGA sentence (CR LF included) sent with the request; empty: none
};

/// The request text: the request line, Host and Ntrip-Version (revision 2), User-Agent, Basic
/// authorisation, and the GGA line when the request carries one (revision 2 as an
/// Ntrip-GGA header, revision 1 after the head, as casters of that revision expect it).
std::string BuildRequest(const Request& request);

/// Base64 of the bytes, with padding.
std::string Base64(const std::string& bytes);

}  // namespace tarvo::ntrip
