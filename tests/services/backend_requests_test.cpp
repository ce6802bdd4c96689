#include "services/backend_requests.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backend_test_support.h"
#include "engine/net/http_client.h"
#include "engine/platform/date_time.h"
#include "engine/platform/wall_clock.h"
#include "services/api_key_fetcher.h"
#include "services/certificate_handler.h"
#include "tests/engine/net/test_https_server.h"

namespace tuvari {
namespace {

using testing::CannedReply;
using testing::TestHttpsServer;

constexpr int64_t kNowSeconds = 1'700'000'123;
const std::string kDeviceId = "6f1c2d3e-aaaa-bbbb-cccc-0123456789ab";
const std::string kPayload = R"({"user":{"unique_id":"player-77","device_id":"dev"}})";
const std::string kReply = R"({"user":{"uuid":"reply-uuid-1"}})";

class TestRequests : public BackendRequests {
 protected:
  std::string RequestDeviceId() const override { return kDeviceId; }
};

std::string OneDigitOff(std::string digest) {
  digest.back() = digest.back() == '0' ? '1' : '0';
  return digest;
}

std::string UpperCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A client set up as the game sets it up, against the local HTTPS server.
class BackendRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WallClock::SetSource([] { return DateTime::FromUnixTimeSeconds(kNowSeconds).Ticks(); });
    Settings::Install(testing::BackendSettings(server_.Url("/"), server_.Certificate().Sha256Hex()));
    engine_.CreateObject("Backend")->AddComponent<APIKeyFetcher>();
    client_ = std::make_unique<TestRequests>();
    server_.SetReply(CannedReply{200, "OK", {}, ToBytes(kReply), false});
    Log::ClearHistory();
  }
  void TearDown() override {
    WallClock::SetSource(nullptr);
    Settings::Install(Settings::Defaults());
  }

  std::optional<std::string> Run(const Task<std::optional<std::string>>& task) {
    EXPECT_TRUE(testing::StepUntilCompleted(engine_, task));
    return task.IsCompleted() ? task.GetResult() : std::nullopt;
  }
  std::optional<std::string> SendThroughThePin(const std::string& pin) {
    BackendRequests::trustedPublicKeyHash = pin;
    return Run(client_->EncryptAndSendDataResult("api/v1/users", kPayload));
  }
  void ExpectNoSecretLogged() {
    EXPECT_TRUE(testing::LogNeverShows(kPayload));
    EXPECT_TRUE(testing::LogNeverShows(kReply));
    EXPECT_TRUE(testing::LogNeverShows(kDeviceId));
    EXPECT_TRUE(testing::LogNeverShows(Settings::Current().hmacSecret));
  }

  Engine engine_;
  TestHttpsServer server_;
  std::unique_ptr<TestRequests> client_;
};

TEST_F(BackendRequestsTest, ASignedPostCarriesTheEnvelopeAndTheHeadersInOrder) {
  const std::optional<std::string> reply = SendThroughThePin(server_.Certificate().Sha256Hex());
  EXPECT_EQ(reply, kReply);
  ASSERT_EQ(server_.Requests().size(), 1u);
  const testing::ReceivedRequest request = server_.Requests().front();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/users");

  std::vector<std::pair<std::string, std::string>> ours;
  for (const HttpHeader& h : request.headers)
    if (h.name == "Content-Type" || h.name.starts_with("X-")) ours.emplace_back(h.name, h.value);
  const std::string timestamp = std::to_string(kNowSeconds);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Content-Type", "application/octet-stream"},
      {"X-Signature", testing::IndependentHmac(Settings::Current().hmacSecret, kPayload + timestamp)},
      {"X-Timestamp", timestamp},
      {"X-Id", kDeviceId},
  };
  EXPECT_EQ(ours, expected);

  const testing::OpenedEnvelope opened = testing::OpenEnvelope(ToText(request.body));
  EXPECT_EQ(opened.payload, kPayload);
  EXPECT_TRUE(testing::Logged(LogType::Info, server_.Url("/api/v1/users")));
  ExpectNoSecretLogged();
}

TEST_F(BackendRequestsTest, OnlyTheExactPinnedDigestLetsTheBodyThrough) {
  struct PinCase {
    const char* name;
    std::string pin;
    bool accepted;
  };
  const std::string right = server_.Certificate().Sha256Hex();
  const PinCase cases[] = {
      {"right digest", right, true},
      {"one digit off", OneDigitOff(right), false},
      {"upper case", UpperCase(right), false},
      {"empty", "", false},
  };
  for (const PinCase& c : cases) {
    Log::ClearHistory();
    const size_t bytesBefore = server_.RequestBytes();
    const size_t requestsBefore = server_.Requests().size();
    const std::optional<std::string> reply = SendThroughThePin(c.pin);
    if (c.accepted) {
      EXPECT_EQ(reply, kReply) << c.name;
      EXPECT_EQ(server_.Requests().size(), requestsBefore + 1) << c.name;
      EXPECT_FALSE(testing::Logged(LogType::Error, "Public key hash does not match!")) << c.name;
      continue;
    }
    EXPECT_EQ(reply, std::nullopt) << c.name;
    ASSERT_TRUE(server_.WaitForConnections(static_cast<int>(requestsBefore) + 1)) << c.name;
    EXPECT_EQ(server_.RequestBytes(), bytesBefore) << c.name << ": request bytes reached the server";
    EXPECT_EQ(server_.Requests().size(), requestsBefore) << c.name;
    EXPECT_TRUE(testing::Logged(LogType::Error, "Public key hash does not match!")) << c.name;
    EXPECT_TRUE(testing::LoggedStarting(LogType::Error, "Error: 0 - ")) << c.name;
    EXPECT_TRUE(testing::Logged(LogType::Error, "Response body: ")) << c.name;
  }
  ExpectNoSecretLogged();
}

TEST_F(BackendRequestsTest, AnErrorStatusIsLoggedWithItsBodyAndGivesNothing) {
  struct Case {
    int status;
    const char* reason;
    const char* body;
  } cases[] = {
      {500, "Internal Server Error", "backend down"},
      {302, "Found", "moved"},  // a redirect is no answer
      {301, "Moved Permanently", ""},
      {404, "Not Found", "no such endpoint"},
  };
  for (const Case& c : cases) {
    Log::ClearHistory();
    server_.SetReply(CannedReply{c.status, c.reason, {{"Location", server_.Url("/login")}}, ToBytes(c.body), false});
    EXPECT_EQ(SendThroughThePin(server_.Certificate().Sha256Hex()), std::nullopt) << c.status;
    EXPECT_TRUE(testing::Logged(LogType::Error, "Error: " + std::to_string(c.status) + " - HTTP/1.1 " +
                                                    std::to_string(c.status) + " " + c.reason))
        << c.status;
    EXPECT_TRUE(testing::Logged(LogType::Error, std::string("Response body: ") + c.body)) << c.status;
  }
}

TEST_F(BackendRequestsTest, TheRepliedRequestWrapperReturnsNothingAfterAFailedEnvelope) {
  engine_.Destroy(engine_.Find("Backend"));
  engine_.Step();
  EXPECT_EQ(SendThroughThePin(server_.Certificate().Sha256Hex()), std::nullopt);
  EXPECT_TRUE(testing::Logged(LogType::Error, "Error in EncryptAndSendData: There is no public key source."));
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(BackendRequestsTest, EncryptAndSendDataBuildsEverythingAndSendsNothing) {
  const Task<void> task = client_->EncryptAndSendData("api/v1/users", kPayload);
  ASSERT_TRUE(task.IsCompleted()) << "completes while it is called";
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_EQ(testing::LogTexts(), std::vector<std::string>{"Encrypted payload generated successfully"});
  engine_.StepFrames(3);
  EXPECT_TRUE(engine_.GetSystem<HttpClient>() == nullptr || engine_.GetSystem<HttpClient>()->PendingCount() == 0);
  EXPECT_FALSE(server_.WaitForConnections(1, std::chrono::milliseconds(50)));
}

TEST_F(BackendRequestsTest, EncryptAndSendDataLogsTheEndpointNotThePayloadOnFailure) {
  Settings broken = Settings::Current();
  broken.backendPublicKeyPem = "-----BEGIN PUBLIC KEY-----\nnot a key\n-----END PUBLIC KEY-----";
  Settings::Install(broken);
  engine_.Destroy(engine_.Find("Backend"));
  engine_.Step();
  engine_.CreateObject("Backend")->AddComponent<APIKeyFetcher>();
  Log::ClearHistory();

  const Task<void> task = client_->EncryptAndSendData("api/v1/devices/register", kPayload);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsFaulted()) << "completes normally";
  const std::vector<LogMessage> lines = testing::LogLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].type, LogType::Info);
  EXPECT_EQ(lines[lines.size() - 2].message, "Failed on endpoint: api/v1/devices/register");
  EXPECT_EQ(lines.back().type, LogType::Error);
  EXPECT_TRUE(lines.back().message.starts_with("Error in EncryptAndSendData: "));
  ExpectNoSecretLogged();
}

TEST_F(BackendRequestsTest, EncryptFallsBackToTheBuiltInKeyAndKeepsIt) {
  APIKeyFetcher* keys = APIKeyFetcher::Instance();
  ASSERT_NE(keys, nullptr);
  EXPECT_FALSE(keys->IsPublicKeyAvailable());
  const std::optional<std::string> envelope = client_->Encrypt(kPayload);
  ASSERT_TRUE(envelope.has_value());
  EXPECT_EQ(testing::OpenEnvelope(*envelope).payload, kPayload);
  EXPECT_EQ(keys->publicKeyPem, keys->temp);

  keys->publicKeyPem = "garbage";
  EXPECT_EQ(client_->Encrypt(kPayload), std::nullopt);
}

TEST(CertificateHandlerTest, DigestIsLowerCaseHexOfTheWholeCertificate) {
  const Bytes bytes = {0x00, 0xAB, 0x0F, 0xF0};
  EXPECT_EQ(WebGLCertificateHandler::ConvertByteArrayToHexString(bytes), "00ab0ff0");
  EXPECT_EQ(WebGLCertificateHandler::ConvertByteArrayToHexString({}), "");
  const testing::TestCertificate certificate;
  EXPECT_EQ(WebGLCertificateHandler::GetPublicKeyHash(certificate.Der()), certificate.Sha256Hex());
  EXPECT_TRUE(WebGLCertificateHandler(certificate.Sha256Hex()).ValidateCertificate(certificate.Der()));
  Log::ClearHistory();
  EXPECT_FALSE(WebGLCertificateHandler("").ValidateCertificate(certificate.Der()));
  EXPECT_EQ(testing::LogTexts(), std::vector<std::string>{"Public key hash does not match!"});
}

// The key fetch is a plain GET without a pin, so it runs against a plain server.
class KeyFetchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings::Install(testing::BackendSettings(server_.Url("/")));
    keys_ = engine_.CreateObject("Keys")->AddComponent<APIKeyFetcher>();
    Log::ClearHistory();
  }
  void TearDown() override { Settings::Install(Settings::Defaults()); }

  bool Fetch(CannedReply reply) {
    server_.SetReply(std::move(reply));
    const Task<bool> task = keys_->FetchPublicKey();
    EXPECT_TRUE(testing::StepUntilCompleted(engine_, task));
    return task.IsCompleted() && task.GetResult();
  }

  Engine engine_;
  TestHttpsServer server_{testing::ServerOptions{false, TLS1_3_VERSION, false}};
  APIKeyFetcher* keys_ = nullptr;
};

TEST_F(KeyFetchTest, AReplyWithAKeyStoresTheBuiltInKey) {
  EXPECT_TRUE(Fetch(CannedReply{200, "OK", {}, ToBytes(R"({"key":"-----BEGIN PUBLIC KEY-----\nAAAA"})"), false}));
  EXPECT_EQ(keys_->publicKeyPem, keys_->temp);
  const std::vector<testing::ReceivedRequest> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests.front().target, "/api/v1/key");
  for (const HttpHeader& h : requests.front().headers) EXPECT_FALSE(h.name.starts_with("X-"));
}

TEST_F(KeyFetchTest, BadRepliesClearTheKeyAndGiveFalse) {
  struct ReplyCase {
    const char* name;
    CannedReply reply;
    const char* firstError;
  };
  const ReplyCase cases[] = {
      {"no key member", {200, "OK", {}, ToBytes(R"({"pem":"x"})"), false}, "Error parsing public key JSON: "},
      {"not JSON", {200, "OK", {}, ToBytes("<html>"), false}, "Error parsing public key JSON: "},
      {"not an object", {200, "OK", {}, ToBytes(R"(["key"])"), false}, "Error parsing public key JSON: "},
      {"error status", {404, "Not Found", {}, ToBytes("{}"), false},
       "Error fetching or validating public key: Failed to fetch data from "},
  };
  for (const ReplyCase& c : cases) {
    keys_->publicKeyPem = keys_->temp;
    Log::ClearHistory();
    EXPECT_FALSE(Fetch(c.reply)) << c.name;
    EXPECT_TRUE(testing::LoggedStarting(LogType::Error, c.firstError)) << c.name;
    EXPECT_TRUE(testing::LoggedStarting(LogType::Error, "Error fetching or validating public key: ")) << c.name;
    if (std::string_view(c.name) != "error status") {
      EXPECT_TRUE(keys_->publicKeyPem.empty()) << c.name;
    }
  }
}

TEST_F(KeyFetchTest, ABuiltInKeyOfTheWrongShapeFailsTheCheck) {
  keys_->temp += "\r\n";  // a trailing line break after the footer
  EXPECT_FALSE(Fetch(CannedReply{200, "OK", {}, ToBytes(R"({"key":"k"})"), false}));
  EXPECT_TRUE(testing::Logged(LogType::Error, "Error parsing public key JSON: Invalid public key PEM format"));
  EXPECT_TRUE(keys_->publicKeyPem.empty());
  EXPECT_FALSE(APIKeyFetcher::IsValidPublicKeyPem("-----BEGIN PUBLIC KEY----------END PUBLIC KEY-----"));
  EXPECT_TRUE(APIKeyFetcher::IsValidPublicKeyPem(testing::BuiltInKeyPem()));
}

}  // namespace
}  // namespace tuvari
