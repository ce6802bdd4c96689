/*
 * Runs HttpClient as an engine system against a local HTTPS server and checks both ends: the
 * response the task yields and the request the server recorded. Requests make progress only while
 * the engine is stepped, so each test either uses StepUntilDone or loops over Step and
 * WaitForActivity with a deadline. CannedReply sets what the server answers, or makes it hang so
 * that a request stays in flight for the abort, timeout and teardown tests. Most requests are
 * pinned to the server's certificate, which the system would otherwise refuse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "engine/core/engine.h"
#include "engine/net/certificate_pin.h"
#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "test_https_server.h"
#include "test_support.h"

namespace tuvari {
namespace {

using testing::CannedReply;
using testing::ReceivedRequest;
using testing::StepUntilDone;
using testing::TestHttpsServer;

// The result follows the order of `headers`, not of `wanted`, and keeps the spelling found there.
// Comparing it with a fixed list therefore checks order and spelling, and a header sent twice
// shows up twice.
std::vector<std::string> NamesAmong(const HttpHeaders& headers, const std::vector<std::string>& wanted) {
  std::vector<std::string> names;
  for (const HttpHeader& h : headers)
    for (const std::string& w : wanted)
      if (SameHeaderName(h.name, w)) names.push_back(h.name);
  return names;
}

int CountNamed(const HttpHeaders& headers, std::string_view name) {
  return static_cast<int>(std::ranges::count_if(headers, [&](const HttpHeader& h) { return SameHeaderName(h.name, name); }));
}

// Holds zero bytes, line breaks and bytes above 127, so a body that is treated as text anywhere on
// the way would come out changed.
Bytes EveryByteValue() {
  Bytes bytes;
  // The counter is an int because an 8-bit one would wrap to 0 before reaching 256.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
  return bytes;
}

// The client as the game uses it: an engine system, against the local server, pinned.
class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() : http_(engine_.AddSystem<HttpClient>()) {}

  // Replaces any check the caller has set, so tests that need their own check send through http_
  // directly.
  HttpRequest Pinned(HttpRequest request) {
    request.certificateCheck = CertificatePin(server_.Certificate().Sha256Hex());
    return request;
  }
  // Blocks until the task completes. If it never does, the expectation fails and a default
  // response is returned, because there is no result to read.
  HttpResponse Run(HttpRequest request) {
    const Task<HttpResponse> task = http_.Send(Pinned(std::move(request)));
    EXPECT_TRUE(StepUntilDone(engine_, http_, task));
    return task.IsCompleted() ? task.GetResult() : HttpResponse{};
  }
  // Waits for the server to have a request, then returns the newest. EXPECT is used because ASSERT
  // can't be used in a function that returns a value; the empty fallback avoids calling back() on
  // an empty list.
  ReceivedRequest LastRequest() {
    EXPECT_TRUE(server_.WaitForRequests(1));
    const auto requests = server_.Requests();
    return requests.empty() ? ReceivedRequest{} : requests.back();
  }

  // The engine is declared before http_, which refers to a system living in it.
  Engine engine_;
  TestHttpsServer server_;
  HttpClient& http_;
};

TEST_F(HttpClientTest, PostSendsTheRawBodyAndTheHeadersInTheCallersOrder) {
  const HttpHeaders headers = {{"Content-Type", "application/octet-stream"},
                               {"X-Signature", "c2lnbmF0dXJl"},
                               {"X-Timestamp", "1700000000"},
                               {"X-Id", "device-1"}};
  const HttpResponse response = Run(HttpRequest::Post(server_.Url("/api/v1/users"), EveryByteValue(), headers));
  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.status, 200);
  EXPECT_TRUE(response.error.empty());

  const ReceivedRequest received = LastRequest();
  EXPECT_EQ(received.method, "POST");
  EXPECT_EQ(received.target, "/api/v1/users");
  EXPECT_EQ(received.body, EveryByteValue());
  EXPECT_EQ(NamesAmong(received.headers, {"Content-Type", "X-Signature", "X-Timestamp", "X-Id"}),
            (std::vector<std::string>{"Content-Type", "X-Signature", "X-Timestamp", "X-Id"}));
  for (const HttpHeader& sent : headers) {
    // Names are compared exactly here, so a change in upper or lower case fails too.
    const auto it = std::ranges::find_if(received.headers, [&](const HttpHeader& h) { return h.name == sent.name; });
    ASSERT_NE(it, received.headers.end()) << sent.name;
    EXPECT_EQ(it->value, sent.value) << sent.name;
  }
  // The caller's type must stand alone, with no default one beside it.
  EXPECT_EQ(CountNamed(received.headers, "Content-Type"), 1);
  // An Expect header would ask the server for an interim reply before the body is sent.
  EXPECT_EQ(CountNamed(received.headers, "Expect"), 0);
}

TEST_F(HttpClientTest, PostWithoutAContentTypeSendsNone) {
  Run(HttpRequest::Post(server_.Url(), ToBytes("raw")));
  const ReceivedRequest received = LastRequest();
  EXPECT_EQ(CountNamed(received.headers, "Content-Type"), 0);
  EXPECT_EQ(received.body, ToBytes("raw"));
}

TEST_F(HttpClientTest, AnEmptyPostBodyIsSentAsEmpty) {
  EXPECT_TRUE(Run(HttpRequest::Post(server_.Url(), {})).IsSuccess());
  const ReceivedRequest received = LastRequest();
  EXPECT_TRUE(received.body.empty());
  // The length must be announced even when it is zero, so that the server knows no body follows.
  ASSERT_EQ(CountNamed(received.headers, "Content-Length"), 1);
}

TEST_F(HttpClientTest, GetSendsItsHeadersAndReadsTheReply) {
  CannedReply reply;
  reply.headers = {{"X-Reply", "yes"}};
  reply.body = EveryByteValue();
  server_.SetReply(reply);
  // X-B has an empty value and must still arrive as a header.
  const HttpResponse response = Run(HttpRequest::Get(server_.Url("/api/v1/config"), {{"X-Id", "d"}, {"X-B", ""}}));
  EXPECT_EQ(response.result, HttpResult::Success);
  EXPECT_EQ(response.body, EveryByteValue());
  // The server sent "X-Reply"; the lookup ignores case.
  ASSERT_NE(response.FindHeader("x-reply"), nullptr);
  EXPECT_EQ(*response.FindHeader("x-reply"), "yes");

  const ReceivedRequest received = LastRequest();
  EXPECT_EQ(received.method, "GET");
  EXPECT_EQ(received.target, "/api/v1/config");
  EXPECT_EQ(NamesAmong(received.headers, {"X-Id", "X-B"}), (std::vector<std::string>{"X-Id", "X-B"}));
  EXPECT_TRUE(received.body.empty());
}

TEST_F(HttpClientTest, OnlyA2xxStatusAnswersAndAnyOtherKeepsItsStatusLineAndBody) {
  struct Case {
    int status;
    const char* reason;
    bool answers;
  } cases[] = {
      {200, "OK", true},
      {201, "Created", true},
      {204, "No Content", true},
      {301, "Moved Permanently", false},
      {302, "Found", false},
      {304, "Not Modified", false},
      {404, "Not Found", false},
      {500, "Internal Server Error", false},
  };
  for (const Case& c : cases) {
    CannedReply reply;
    reply.status = c.status;
    reply.reason = c.reason;
    // Every reply names another address on this server, so a followed redirect would show up as an
    // extra request.
    reply.headers = {{"Location", server_.Url("/elsewhere")}};
    // HTTP allows no body with 204 and 304, so the expected text is empty for these two.
    if (c.status != 204 && c.status != 304) reply.body = ToBytes("{\"error\":\"boom\"}");
    server_.SetReply(reply);
    // The server keeps the requests of earlier cases, so each case counts from here.
    const size_t before = server_.Requests().size();
    const HttpResponse response = Run(HttpRequest::Post(server_.Url("/api/v1/users"), ToBytes("x")));
    EXPECT_EQ(response.IsSuccess(), c.answers) << c.status;
    EXPECT_EQ(response.result, c.answers ? HttpResult::Success : HttpResult::ProtocolError) << c.status;
    EXPECT_EQ(response.status, c.status);
    // For a failing status the error is the status line, for example "HTTP/1.1 404 Not Found".
    EXPECT_EQ(response.error, c.answers ? "" : "HTTP/1.1 " + std::to_string(c.status) + " " + c.reason);
    EXPECT_EQ(response.BodyText(), reply.body.empty() ? "" : "{\"error\":\"boom\"}") << c.status;
    ASSERT_TRUE(server_.WaitForRequests(static_cast<int>(before) + 1));
    EXPECT_EQ(server_.Requests().size(), before + 1) << c.status << ": a redirect is not followed";
  }
}

TEST_F(HttpClientTest, ContinuationsRunOnTheMainThreadInTheFrameThatFinishes) {
  std::optional<HttpResponse> result;
  int frameOfContinuation = -1;
  std::thread::id threadOfContinuation;
  // The coroutine reaches its captures through the closure object, so `fetch` must stay alive
  // until the flow has finished. Calling a temporary lambda here would leave them dangling.
  const auto fetch = [&]() -> Task<void> {
    result = co_await http_.Send(Pinned(HttpRequest::Get(server_.Url())));
    frameOfContinuation = Time::FrameCount();
    threadOfContinuation = std::this_thread::get_id();
  };
  const Task<void> flow = fetch();
  // The call has already run up to co_await, so the request is queued although no frame has
  // passed.
  EXPECT_EQ(http_.PendingCount(), 1u);
  EXPECT_FALSE(server_.WaitForConnections(1, std::chrono::milliseconds(50))) << "nothing starts before a frame";

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The loop ends straight after the step that delivered the result, and WaitForActivity advances
  // no frame. That is why the frame numbers can be compared below.
  while (!result && std::chrono::steady_clock::now() < deadline) {
    engine_.Step();
    http_.WaitForActivity(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->IsSuccess());
  EXPECT_TRUE(flow.IsCompleted());
  EXPECT_EQ(frameOfContinuation, Time::FrameCount());
  EXPECT_EQ(threadOfContinuation, std::this_thread::get_id());
  EXPECT_EQ(http_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, SeveralRequestsRunAtOnce) {
  std::vector<Task<HttpResponse>> tasks;
  // All three are sent before the first step. Stepping for one task moves the others along too, so
  // later waits may find theirs already done.
  for (int i = 0; i < 3; ++i) tasks.push_back(http_.Send(Pinned(HttpRequest::Get(server_.Url("/" + std::to_string(i))))));
  for (const auto& task : tasks) ASSERT_TRUE(StepUntilDone(engine_, http_, task));
  for (const auto& task : tasks) EXPECT_TRUE(task.GetResult().IsSuccess());
  EXPECT_EQ(server_.Requests().size(), 3u);
}

TEST_F(HttpClientTest, AbortCompletesTheTaskAtOnceAndDropsTheConnection) {
  CannedReply reply;
  // The server takes the request but never answers, which keeps it in flight.
  reply.hang = true;
  server_.SetReply(reply);
  const Task<HttpResponse> task = http_.Send(Pinned(HttpRequest::Get(server_.Url())));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Aborting is only worth testing once the server really has the request, so the loop waits for
  // that and not for the task.
  while (server_.Requests().empty() && std::chrono::steady_clock::now() < deadline) {
    engine_.Step();
    http_.WaitForActivity(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(task.IsCompleted());
  EXPECT_TRUE(http_.Abort(task));
  // No step lies between Abort and this line: the task is completed inside the call.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.GetResult().result, HttpResult::Aborted);
  EXPECT_FALSE(http_.Abort(task)) << "a second abort finds nothing";
  engine_.Step();
  EXPECT_EQ(http_.PendingCount(), 0u);
  EXPECT_TRUE(server_.WaitForConnections(1)) << "the server sees the client go";
}

TEST_F(HttpClientTest, AbortAllCancelsEveryPendingRequest) {
  // No pin is needed, because both requests are aborted before a frame could start them.
  const Task<HttpResponse> first = http_.Get(server_.Url());
  const Task<HttpResponse> second = http_.Post(server_.Url(), ToBytes("x"));
  http_.AbortAll();
  EXPECT_EQ(first.GetResult().result, HttpResult::Aborted);
  EXPECT_EQ(second.GetResult().result, HttpResult::Aborted);
  engine_.StepFrames(2);
  EXPECT_EQ(http_.PendingCount(), 0u);
  // Two frames later there is still no connection, so the aborted requests were never started.
  EXPECT_FALSE(server_.WaitForConnections(1, std::chrono::milliseconds(50)));
}

TEST_F(HttpClientTest, ASilentServerRunsIntoTheTimeout) {
  CannedReply reply;
  reply.hang = true;
  server_.SetReply(reply);
  HttpRequest request = HttpRequest::Get(server_.Url());
  request.timeout = std::chrono::milliseconds(300);
  const HttpResponse response = Run(std::move(request));
  EXPECT_EQ(response.result, HttpResult::TimedOut);
  // No status line arrived, so the status stays 0.
  EXPECT_EQ(response.status, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, NoServerIsAConnectionError) {
  std::string url;
  {
    // This server exists only to obtain a port. Once the block ends nobody listens there, and the
    // URL leads to a refused connection.
    const TestHttpsServer gone;
    url = gone.Url();
  }
  HttpRequest request = HttpRequest::Get(url);
  // Accepts any certificate, so that a failure can't be put down to the check.
  request.certificateCheck = [](ByteView) { return true; };
  const Task<HttpResponse> task = http_.Send(std::move(request));
  ASSERT_TRUE(StepUntilDone(engine_, http_, task));
  EXPECT_EQ(task.GetResult().result, HttpResult::ConnectionError);
  EXPECT_EQ(task.GetResult().status, 0);
  EXPECT_FALSE(task.GetResult().error.empty());
}

TEST_F(HttpClientTest, RequestsThatCannotBeBuiltFailWithoutSending) {
  const struct {
    const char* name;
    HttpRequest request;
  } cases[] = {
      {"line break in a header value", HttpRequest::Get(server_.Url(), {{"X-Id", "a\r\nX-Evil: 1"}})},
      {"colon in a header name", HttpRequest::Get(server_.Url(), {{"X:Id", "a"}})},
      {"empty header name", HttpRequest::Get(server_.Url(), {{"", "a"}})},
      {"not http", HttpRequest::Get("ftp://127.0.0.1/")},
      {"no URL", HttpRequest::Get("")},
  };
  for (const auto& c : cases) {
    // The request is copied from the table and has no pin: it must fail before any connection is
    // made.
    const Task<HttpResponse> task = http_.Send(c.request);
    ASSERT_TRUE(StepUntilDone(engine_, http_, task)) << c.name;
    EXPECT_EQ(task.GetResult().result, HttpResult::InvalidRequest) << c.name;
    EXPECT_FALSE(task.GetResult().error.empty()) << c.name;
  }
  // One look at the end covers all the cases, since none of them may send a byte.
  EXPECT_EQ(server_.RequestBytes(), 0u);
}

TEST_F(HttpClientTest, WritesNothingToTheLog) {
  Log::ClearHistory();
  Run(HttpRequest::Post(server_.Url(), ToBytes("payload"), {{"X-Signature", "secret"}}));
  HttpRequest rejected = HttpRequest::Post(server_.Url(), ToBytes("payload"));
  // An empty pin is never accepted, so the failing path is covered as well as the successful one
  // above.
  rejected.certificateCheck = CertificatePin("");
  const Task<HttpResponse> task = http_.Send(std::move(rejected));
  StepUntilDone(engine_, http_, task);
  EXPECT_TRUE(Log::History().empty());
}

}  // namespace
}  // namespace tuvari

namespace tuvari {
namespace {

// The frames awaiting a request are dropped with the engine; the connection is closed.
TEST(HttpClientLifetimeTest, AnEngineGoingAwayWithARequestInFlightIsSafe) {
  // Declared outside the inner block so that it outlives the engine and can see the connection
  // close.
  testing::TestHttpsServer server;
  testing::CannedReply reply;
  reply.hang = true;
  server.SetReply(reply);
  bool resumed = false;
  {
    Engine engine;
    HttpClient& http = engine.AddSystem<HttpClient>();
    HttpRequest request = HttpRequest::Get(server.Url());
    request.certificateCheck = CertificatePin(server.Certificate().Sha256Hex());
    const auto fetch = [&]() -> Task<void> {
      co_await http.Send(request);
      resumed = true;
    };
    // Locals are destroyed in reverse order, so flow, fetch and request are gone before the
    // engine. A coroutine resumed during the engine's teardown would use captures that no longer
    // exist.
    const Task<void> flow = fetch();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.Requests().empty() && std::chrono::steady_clock::now() < deadline) {
      engine.Step();
      http.WaitForActivity(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(server.Requests().size(), 1u);
  }
  // The code after co_await must not run, not even with an aborted response.
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(server.WaitForConnections(1));
}

}  // namespace
}  // namespace tuvari
