/*
 * Drives Connection's TLS side against two real peers: an openssl server and a caster that speaks
 * plain TCP. The fixture makes a fresh key and certificate, starts the server with them on a free
 * port and waits until it listens, so a test may connect at once. The tests then vary the host
 * name and the trusted certificate file given to Open, and judge it by the returned pointer and
 * the error text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ntrip/support/running_caster.h"
#include "tarvo/ntrip/connection.h"
#include "tools/support/temp_folder_test.h"

namespace {

using std::chrono::seconds;
using tarvo::ntrip::Connection;

// Debian's openssl as a TLS server with a self-signed certificate for "localhost", made fresh
// in a temporary folder.
class SelfSignedServer : public test_support::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    certificate_ = folder_ + "/certificate.pem";
    const std::string key = folder_ + "/key.pem";
    // This program must have ended before the server starts, because the server loads both files
    // it writes. With -nodes the key is left unencrypted, so the server never stops to ask for a
    // passphrase.
    test_support::RunningProgram request(
        {"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
         "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj", "/CN=localhost",
         "-addext", "subjectAltName=DNS:localhost", "-keyout", key, "-out", certificate_});
    ASSERT_EQ(request.EndedWithin(seconds(30)), 0) << request.Output();
    port_ = test_support::FreePort();
    server_.emplace(std::vector<std::string>{"/usr/bin/openssl", "s_server", "-accept",
                                             std::to_string(port_), "-cert", certificate_, "-key",
                                             key, "-www", "-quiet"});
    // A started process is not yet a listening one; without this wait the first connection could
    // be refused.
    ASSERT_TRUE(test_support::WaitForListener(port_, std::chrono::seconds(10)));
  }
  void TearDown() override {
    // Ends the server before the base class deals with the folder that holds its key and
    // certificate.
    server_.reset();
    TempFolderTest::TearDown();
  }

  std::unique_ptr<Connection> Connect(const std::string& host, const std::string& trusted,
                                      std::string& error) {
    return Connection::Open(
        {.host = host, .port = port_, .tls = true, .trusted_certificates = trusted}, seconds(10),
        error);
  }

  std::string certificate_;
  int port_ = 0;
  // Optional because its command line needs the port and the file paths, which are known only in
  // SetUp.
  std::optional<test_support::RunningProgram> server_;
};

TEST_F(SelfSignedServer, TheSystemsCertificatesDoNotVouchForIt) {
  std::string error;
  EXPECT_EQ(Connect("localhost", "", error), nullptr);
  // "localhost" is the name in the certificate, so the name cannot be the cause here: the failure
  // has to be about trust, and the text must say so.
  EXPECT_NE(error.find("is not trusted: self-signed certificate"), std::string::npos) << error;
}

TEST_F(SelfSignedServer, TrustedExplicitlyItServesButOnlyUnderItsOwnName) {
  std::string error;
  std::unique_ptr<Connection> connection = Connect("localhost", certificate_, error);
  ASSERT_NE(connection, nullptr) << error;
  // openssl's -www answers a request with a page about the session.
  ASSERT_TRUE(connection->Write("GET / HTTP/1.0\r\n\r\n", seconds(5))) << connection->Error();
  std::string answer;
  std::uint8_t block[4096];
  // A count of 0 or less ends the loop, whatever its cause; the check of the collected answer
  // decides whether enough came.
  for (long count; (count = connection->Read(block, sizeof block, std::chrono::seconds(5))) > 0;)
    answer.append(reinterpret_cast<const char*>(block), static_cast<std::size_t>(count));
  // rfind from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(answer.rfind("HTTP/1.0 200 ok", 0), 0u) << answer.substr(0, 80);

  connection.reset();  // openssl's server serves one connection at a time

  // The same server reached by its address is not the host its certificate names.
  EXPECT_EQ(Connect("127.0.0.1", certificate_, error), nullptr);
  // The trusted file is the same as in the successful connection above, which leaves the address
  // as the only reason to refuse.
  EXPECT_NE(error.find("is not trusted: IP address mismatch"), std::string::npos) << error;
}

TEST(PlainConnection, ANonTlsPeerFailsTheHandshakeInTime) {
  // str2str's caster speaks plain TCP: a TLS client must fail, not hang.
  test_support::RunningCaster caster(test_support::CasterSetup{}, "");
  ASSERT_TRUE(caster.Started());
  std::string error;
  const auto started = std::chrono::steady_clock::now();
  tarvo::ntrip::Endpoint endpoint = test_support::LocalEndpoint(caster.Port());
  endpoint.tls = true;
  EXPECT_EQ(Connection::Open(endpoint, seconds(3), error), nullptr);
  // Two seconds more than Open was given: room for a slow machine, yet a handshake that ignores
  // its deadline is still caught.
  EXPECT_LT(std::chrono::steady_clock::now() - started, seconds(5));
  EXPECT_NE(error.find("TLS handshake"), std::string::npos) << error;
}

}  // namespace
