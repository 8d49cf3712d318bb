// tartwall-server with --tls-cert/--tls-key answers over HTTPS.

#include "support/ServerProcess.h"
#include "tests/support/TempDirectory.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tw::testing;

// Creates a short-lived self-signed certificate with the openssl command, starts the server with
// it and requests /v1/health first over HTTPS and then in plain HTTP, skipping the test where
// openssl is not installed.
TEST(ServerTlsTest, ServesHttpsWithTheGivenCertificate) {
    if (std::system("command -v openssl > /dev/null") != 0) GTEST_SKIP() << "openssl is not installed";
    TempDirectory scratch;
    const std::string cert = scratch.file("cert.pem"), key = scratch.file("key.pem");
    // -nodes leaves the key unencrypted, so the server can load it without a passphrase.
    const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " + key +
                             " -out " + cert + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0);
    ServerProcess server({"--db", scratch.file("tls.sqlite"), "--tls-cert", cert, "--tls-key", key},
                         scratch.file("server.log"));
    httplib::SSLClient client("127.0.0.1", server.port());
    client.set_ca_cert_path(cert.c_str());
    client.enable_server_certificate_verification(false);
    const auto reply = client.Get("/v1/health");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    httplib::Client plain("127.0.0.1", server.port());
    // A TLS server may simply wait for a handshake that never comes, so the read is limited to
    // five seconds.
    plain.set_read_timeout(5, 0);
    const auto refused = plain.Get("/v1/health");
    // A dropped connection and an error reply both count as refusal.
    EXPECT_TRUE(!refused || refused->status != 200);
}
