/*
 * Writes the text a client sends to ask a caster for a stream or the source table, using Base64
 * for the user and password in the Authorization line.
 */
#include "tarvo/ntrip/request.h"

#include "tarvo/version.h"

namespace tarvo::ntrip {

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  // Three bytes become four digits, and a short last group is padded: the single byte M (0x4D)
  // gives digits 19 and 16, so TQ==.
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // The cast keeps a byte above 127 from spreading its sign bit over the group.
    unsigned long group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    text += left > 2 ? kDigits[group & 63] : '=';
  }
  return text;
}

std::string BuildRequest(const Request& request) {
  const bool second = request.revision == NtripRevision::k2;
  std::string text = "GET /" + request.mount + (second ? " HTTP/1.1\r\n" : " HTTP/1.0\r\n");
  if (second) {
    text += "Host: " + request.host + ":" + std::to_string(request.port) + "\r\n";
    text += "Ntrip-Version: Ntrip/2.0\r\n";
  }
  text += "User-Agent: NTRIP Tarvo/" TARVO_VERSION_STRING "\r\n";
  if (!request.user.empty())
    text += "Authorization: Basic " + Base64(request.user + ":" + request.password) + "\r\n";
  // The sentence's own line end is stripped, since a second one after the header would end the
  // head early.
  std::string gga = request.gga;
  while (!gga.empty() && (gga.back() == '\r' || gga.back() == '\n')) gga.pop_back();
  if (second && !gga.empty()) text += "Ntrip-GGA: " + gga + "\r\n";
  text += "\r\n";
  if (!second && !gga.empty()) text += gga + "\r\n";
  return text;
}

}  // namespace tarvo::ntrip
