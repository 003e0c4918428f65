/*
 * Compares the text that BuildRequest produces, byte for byte, for both protocol revisions, and
 * checks the Base64 encoding its login line relies on. The main difference between the revisions
 * is where the position goes: after the empty line in revision 1, in a header line in revision 2.
 */
#include <gtest/gtest.h>

#include <string>

#include "tarvo/ntrip/request.h"
#include "tarvo/version.h"

namespace {

using tarvo::ntrip::Base64;
using tarvo::ntrip::BuildRequest;
using tarvo::ntrip::NtripRevision;
using tarvo::ntrip::Request;

// Input lengths of one to six cover each padding: "f" leaves two characters to fill and gives
// "Zg==", "fo" leaves one, "foo" none. The last row would catch bytes above 0x7F being treated as
// negative numbers.
TEST(Request, Base64OfTheStandardsVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"user:p\xC3\xA4ss\xFF", "dXNlcjpww6Rzc/8="},  // bytes beyond ASCII
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(Base64(bytes), text) << bytes;
}

// TARVO_VERSION_STRING has to be a string literal, since it is joined to its neighbours at compile
// time.
const std::string kAgent = "User-Agent: NTRIP Tarvo/" TARVO_VERSION_STRING "\r\n";

TEST(Request, RevisionOneIsHttp10WithoutAVersionLine) {
  const Request request{.host = "caster.example.org",
                        .port = 2101,
                        .mount = "TAMPERE",
                        .user = "user",
                        .password = "secret",
                        .revision = NtripRevision::k1,
                        .gga = "$GPGGA,1*00\r\n"};
  EXPECT_EQ(BuildRequest(request), "GET /TAMPERE HTTP/1.0\r\n" + kAgent +
                                       "Authorization: Basic dXNlcjpzZWNyZXQ=\r\n"
                                       "\r\n"
                                       "$GPGGA,1*00\r\n");
}

TEST(Request, RevisionTwoIsHttp11WithHostVersionAndPosition) {
  const Request request{.host = "caster.example.org",
                        .port = 443,
                        .mount = "TAMPERE",
                        .user = "user",
                        .password = "secret",
                        .revision = NtripRevision::k2,
                        .gga = "$GPGGA,1*00\r\n"};
  // The GGA brings its own CR LF, so its header line must not get a second one.
  EXPECT_EQ(BuildRequest(request),
            "GET /TAMPERE HTTP/1.1\r\n"
            "Host: caster.example.org:443\r\n"
            "Ntrip-Version: Ntrip/2.0\r\n" +
                kAgent +
                "Authorization: Basic dXNlcjpzZWNyZXQ=\r\n"
                "Ntrip-GGA: $GPGGA,1*00\r\n"
                "\r\n");
}

TEST(Request, TheSourceTableNeedsNoLogin) {
  // The default request has no mount point, which gives the path "/", and its revision is the
  // HTTP/1.1 one.
  Request request;
  request.host = "h";
  const std::string text = BuildRequest(request);
  EXPECT_EQ(text.rfind("GET / HTTP/1.1\r\n", 0), 0u);
  EXPECT_EQ(text.find("Authorization"), std::string::npos);
}

}  // namespace
