/*
 * Checks that a request's certificate check decides during the TLS handshake, before a single
 * request byte leaves the client. A local HTTPS server with its own test certificate counts
 * connections, handshakes and bytes, while StepUntilDone drives the engine until the client's task
 * completes. The pinned tests run once for each TLS version; the later ones try custom checks, no
 * check and plain HTTP. Byte counts are read after waiting for the connection, so that late bytes
 * would be seen.
 */
#include <gtest/gtest.h>
#include <openssl/err.h>

#include "engine/core/engine.h"
#include "engine/net/certificate_pin.h"
#include "engine/net/http_client.h"
#include "test_https_server.h"
#include "test_support.h"

namespace tuvari {
namespace {

using testing::ServerOptions;
using testing::StepUntilDone;
using testing::TestHttpsServer;

// The length stays the same and the last digit always changes: '0' becomes '1', anything else
// becomes '0'. The digest must not be empty, as back() needs a character.
std::string OneDigitOff(std::string digest) {
  digest.back() = digest.back() == '0' ? '1' : '0';
  return digest;
}

std::string UpperCase(std::string text) {
  // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(CertificatePinTest, DigestIsLowerCaseHexSha256OfTheWholeDer) {
  const testing::TestCertificate certificate;
  EXPECT_EQ(CertificatePin::DigestOf(certificate.Der()), certificate.Sha256Hex());
  EXPECT_TRUE(CertificatePin(certificate.Sha256Hex()).Accepts(certificate.Der()));
  // An empty pin matches no certificate; it does not switch the check off.
  EXPECT_FALSE(CertificatePin("").Accepts(certificate.Der()));
}

struct PinCase {
  const char* name;
  // Builds the pin from the right digest, which is known only once the server holds its
  // certificate. A plain function pointer is enough because the lambdas below capture nothing.
  std::string (*configured)(const std::string& rightDigest);
  bool accepted;
};

const PinCase kPinCases[] = {
    {"right digest", [](const std::string& d) { return d; }, true},
    {"one hex digit off", [](const std::string& d) { return OneDigitOff(d); }, false},
    {"upper case", [](const std::string& d) { return UpperCase(d); }, false},
    {"empty", [](const std::string&) { return std::string(); }, false},
    {"trailing line break", [](const std::string& d) { return d + "\n"; }, false},
    {"digest of another certificate", [](const std::string&) { return testing::TestCertificate().Sha256Hex(); },
     false},
};

// Each pin case against TLS 1.2 and TLS 1.3, whose handshakes order their messages differently.
class PinnedHandshakeTest : public ::testing::TestWithParam<int> {
 protected:
  PinnedHandshakeTest() : server_(ServerOptions{true, GetParam(), true}), http_(engine_.AddSystem<HttpClient>()) {}

  // Sends one request and returns only after its connection has been seen through, so the server's
  // counters can be compared straight afterwards.
  HttpResponse PostWithPin(const std::string& digest) {
    HttpRequest request = HttpRequest::Post(server_.Url("/api/v1/users"), ToBytes("secret envelope"),
                                            {{"Content-Type", "application/octet-stream"}});
    request.certificateCheck = CertificatePin(digest);
    const Task<HttpResponse> task = http_.Send(std::move(request));
    EXPECT_TRUE(StepUntilDone(engine_, http_, task));
    const HttpResponse response = task.GetResult();
    // An accepted request leaves the connection to the client, which must close it.
    EXPECT_TRUE(server_.WaitForConnections(++connections_)) << "the client kept the connection";
    return response;
  }

  // The engine comes first: http_ refers to a system that was added to it, and the constructor
  // fills the members in declaration order.
  Engine engine_;
  TestHttpsServer server_;
  HttpClient& http_;
  // Running total of requests made by this test; each call waits for one connection more than the
  // last.
  int connections_ = 0;
};

TEST_P(PinnedHandshakeTest, OnlyTheExactDigestLetsTheBodyThrough) {
  for (const PinCase& c : kPinCases) {
    // The server's counters run on through all the cases, so each case compares with its own
    // starting values.
    const size_t bytesBefore = server_.RequestBytes();
    const size_t requestsBefore = server_.Requests().size();
    const HttpResponse response = PostWithPin(c.configured(server_.Certificate().Sha256Hex()));
    if (c.accepted) {
      EXPECT_EQ(response.result, HttpResult::Success) << c.name << ": " << response.error;
      ASSERT_EQ(server_.Requests().size(), requestsBefore + 1) << c.name;
      EXPECT_EQ(server_.Requests().back().body, ToBytes("secret envelope")) << c.name;
    } else {
      EXPECT_EQ(response.result, HttpResult::CertificateRejected) << c.name;
      EXPECT_EQ(response.status, 0) << c.name;
      EXPECT_FALSE(response.error.empty()) << c.name;
      EXPECT_EQ(server_.RequestBytes(), bytesBefore) << c.name << ": request bytes reached the server";
      EXPECT_EQ(server_.Requests().size(), requestsBefore) << c.name;
    }
  }
  // Six cases, one of them accepted, leave five handshakes that failed.
  EXPECT_EQ(server_.FailedHandshakes(), 5);
  EXPECT_EQ(ERR_peek_error(), 0u) << "failed handshakes leave no errors for later crypto calls";
}

// The server would keep connections open: a connection or TLS session kept
// from an accepted request must not carry a later request past its own check.
TEST_P(PinnedHandshakeTest, EveryRequestIsCheckedOnItsOwnHandshake) {
  const std::string right = server_.Certificate().Sha256Hex();
  EXPECT_EQ(PostWithPin(right).result, HttpResult::Success);
  EXPECT_EQ(PostWithPin(right).result, HttpResult::Success);
  EXPECT_EQ(PostWithPin(OneDigitOff(right)).result, HttpResult::CertificateRejected);
  // The wrong pin ends the third handshake, so only the first two complete.
  EXPECT_EQ(server_.CompletedHandshakes(), 2);
  EXPECT_EQ(server_.Requests().size(), 2u);
}

// The generator turns the version numbers into readable suffixes; GoogleTest allows only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(TlsVersions, PinnedHandshakeTest, ::testing::Values(TLS1_2_VERSION, TLS1_3_VERSION),
                         [](const auto& info) { return info.param == TLS1_2_VERSION ? "Tls12" : "Tls13"; });

class CertificateCheckTest : public ::testing::Test {
 protected:
  CertificateCheckTest() : http_(engine_.AddSystem<HttpClient>()) {}

  HttpResponse Run(HttpRequest request) {
    const Task<HttpResponse> task = http_.Send(std::move(request));
    EXPECT_TRUE(StepUntilDone(engine_, http_, task));
    return task.GetResult();
  }

  Engine engine_;
  TestHttpsServer server_;
  HttpClient& http_;
};

TEST_F(CertificateCheckTest, TheCheckSeesTheServersWholeLeafCertificate) {
  Bytes seen;
  int calls = 0;
  HttpRequest request = HttpRequest::Get(server_.Url());
  request.certificateCheck = [&](ByteView der) {
    // A view owns no bytes, so they are copied for the comparison after the request.
    seen.assign(der.begin(), der.end());
    ++calls;
    return true;
  };
  EXPECT_TRUE(Run(std::move(request)).IsSuccess());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, server_.Certificate().Der());
}

TEST_F(CertificateCheckTest, ACheckThatThrowsRejects) {
  HttpRequest request = HttpRequest::Get(server_.Url());
  // The return type is spelled out because a lambda that only throws would be deduced to return
  // void.
  request.certificateCheck = [](ByteView) -> bool { throw std::runtime_error("hash failed"); };
  EXPECT_EQ(Run(std::move(request)).result, HttpResult::CertificateRejected);
  ASSERT_TRUE(server_.WaitForConnections(1));
  EXPECT_EQ(server_.RequestBytes(), 0u);
}

// Without a check the system CA store decides, and it does not know the test certificate.
TEST_F(CertificateCheckTest, WithoutACheckAnUntrustedServerIsRejected) {
  const HttpResponse response = Run(HttpRequest::Post(server_.Url(), ToBytes("body")));
  EXPECT_EQ(response.result, HttpResult::CertificateRejected);
  ASSERT_TRUE(server_.WaitForConnections(1));
  EXPECT_EQ(server_.RequestBytes(), 0u);
}

TEST_F(CertificateCheckTest, ACheckedRequestMustUseHttps) {
  TestHttpsServer plain(ServerOptions{false, TLS1_3_VERSION, false});
  HttpRequest request = HttpRequest::Post(plain.Url(), ToBytes("body"));
  request.certificateCheck = CertificatePin(server_.Certificate().Sha256Hex());
  EXPECT_EQ(Run(std::move(request)).result, HttpResult::InvalidRequest);
  // Passing means waiting out the full 100 ms, so the limit is kept short.
  EXPECT_FALSE(plain.WaitForConnections(1, std::chrono::milliseconds(100)));
  EXPECT_EQ(plain.RequestBytes(), 0u);
}

}  // namespace
}  // namespace tuvari
