/*
 * Covers the components that talk to a surrounding web host, run here without one. The bridge
 * calls must each leave one fixed log line, and the hider must switch its listed objects off on
 * every frame. The logger tests start a local HTTPS server, point the process-wide settings at it
 * and step engine and sockets together until the sending coroutine ends. They then compare what
 * the server received with what the log shows.
 */
#include <gtest/gtest.h>

#include "backend_test_support.h"
#include "engine/core/engine.h"
#include "services/clipboard.h"
#include "services/messenger_only_objects.h"
#include "services/telegram_linker.h"
#include "services/web_share.h"
#include "services/webgl_logger.h"
#include "tests/engine/net/test_https_server.h"

namespace tuvari {
namespace {

TEST(HostBridgesTest, WithoutAHostEachCallWritesItsFixedLine) {
  Engine engine;
  GameObject* host = engine.CreateObject("Bridges");
  auto* linker = host->AddComponent<TelegramLinker>();
  auto* share = host->AddComponent<WebShare>();
  auto* clipboard = host->AddComponent<Clipboard>();
  struct BridgeCase {
    std::function<void()> call;
    const char* line;
  };
  // The lambdas hold the component pointers by reference and run inside this test, while the
  // engine still owns the components.
  const BridgeCase cases[] = {
      {[&] { linker->OpenTuvariBirdChannel("tuvari_channel"); }, "This function is intended for WebGL builds."},
      {[&] { share->TriggerShare("Title", "secret text", "https://t.me/x?start=ref"); },
       "WebShare: Sharing is only supported in WebGL builds"},
      {[&] { share->ReceiveLogMessage("shared"); }, "WebShare: shared"},
      {[&] { clipboard->CopyText("https://t.me/x?start=ref"); }, "Clipboard copy is only supported in WebGL builds."},
      {[&] { clipboard->ReceiveLogMessage("copied"); }, "Clipboard: copied"},
  };
  for (const BridgeCase& c : cases) {
    // Cleared for each case, so the size of 1 below means that this call alone wrote exactly one
    // line. The exact match also shows that the shared text and link stay out of it.
    Log::ClearHistory();
    c.call();
    ASSERT_EQ(Log::History().size(), 1u) << c.line;
    EXPECT_EQ(Log::History()[0].type, LogType::Info);
    EXPECT_EQ(Log::History()[0].message, c.line);
  }
}

TEST(MessengerOnlyObjectsTest, ListedObjectsAreSwitchedOffEveryFrame) {
  Engine engine;
  GameObject* first = engine.CreateObject("WalletButton");
  GameObject* parent = engine.CreateObject("Panel");
  GameObject* child = engine.CreateObject("ChannelLink", parent);
  GameObject* gone = engine.CreateObject("Gone");
  auto* hider = engine.CreateObject("Hider")->AddComponent<MessengerOnlyObjects>();
  hider->tgObjects = {first, child, gone};
  // Destroyed while still listed, so the hider has to cope with an entry whose object is gone.
  engine.Destroy(gone);
  // The child is still switched on itself but hidden through its parent, and the first step must
  // leave its own flag alone.
  parent->SetActive(false);

  engine.Step();
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(child->ActiveSelf()) << "inactive in the hierarchy: left alone";

  parent->SetActive(true);
  // Switching the object back on shows that the hider works on each frame and not just once at its
  // start.
  first->SetActive(true);
  engine.Step();
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(child->ActiveSelf());
  EXPECT_TRUE(parent->ActiveSelf());
}

class WebGLLoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings settings = Settings::Defaults();
    settings.remoteLogEndpoint = server_.Url("/bot{token}/sendMessage");
    settings.remoteLogBotToken = "123456:SECRET-token";
    settings.remoteLogChatId = "-100200";
    // Installed before the logger is created, so whenever it reads them it finds the test server's
    // address, token and chat.
    Settings::Install(settings);
    logger_ = engine_.CreateObject("Logger")->AddComponent<WebGLLogger>();
    // Drops whatever the set-up wrote, so the tests can count their own lines from zero.
    Log::ClearHistory();
  }
  // The settings are shared by the whole process; without this, later tests would keep the server
  // address of a finished one.
  void TearDown() override { Settings::Install(Settings::Defaults()); }

  // Runs the sending coroutine to its end. Each round needs both calls: Step resumes the
  // coroutine, and the wait gives the sockets up to 5 ms. The real-time limit turns a hang into a
  // failed expectation.
  void Send(const std::string& line) {
    const Coroutine running = logger_->StartCoroutine(logger_->SendLogToTelegramBot(line));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!running.IsDone() && std::chrono::steady_clock::now() < deadline) {
      engine_.Step();
      BackendHttp().WaitForActivity(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(running.IsDone());
  }

  Engine engine_;
  testing::TestHttpsServer server_{testing::ServerOptions{false, TLS1_3_VERSION, false}};
  // Not owned: the engine's object holds the logger, so the pointer is dead once that object is
  // destroyed.
  WebGLLogger* logger_ = nullptr;
};

TEST_F(WebGLLoggerTest, PostsTheLineAsAFormToTheBot) {
  Send("Score: 5 & more");
  const std::vector<testing::ReceivedRequest> requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/bot123456:SECRET-token/sendMessage");
  // Form encoding writes a space as '+', ':' as %3A and '&' as %26. A bare '&' would end the text
  // field and cut the message short.
  EXPECT_EQ(ToText(requests[0].body), "chat_id=-100200&text=Score%3A+5+%26+more");
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(WebGLLoggerTest, AFailedPostIsLoggedOnceWithoutTheToken) {
  // The server repeats the token in its status text, so the logger must remove it from the reply
  // as well as from its own address.
  server_.SetReply(testing::CannedReply{401, "Unauthorized 123456:SECRET-token", {}, ToBytes("{}"), false});
  Send("line");
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_TRUE(Log::History()[0].message.starts_with("Failed to send log to Telegram bot: HTTP/1.1 401"));
  EXPECT_TRUE(testing::LogNeverShows("SECRET"));
}

TEST_F(WebGLLoggerTest, NothingIsSentUntilTokenAndChatAreSet) {
  // First the token is missing while the chat is set, then the other way round. In both cases the
  // coroutine must still finish, or Send itself fails.
  logger_->BotToken.clear();
  Send("line");
  logger_->BotToken = "t";
  logger_->ChatId.clear();
  Send("line");
  EXPECT_FALSE(server_.WaitForConnections(1, std::chrono::milliseconds(50)));
}

// The first line is written while the logger lives and must not be posted. The second comes after
// its destruction, when a hook left behind would run on an object that is gone.
TEST_F(WebGLLoggerTest, TheLogHookForwardsNothingAndLeavesWithTheLogger) {
  Log::Info("an ordinary line");
  engine_.StepFrames(2);
  engine_.Destroy(&logger_->GetGameObject());
  engine_.Step();
  Log::Info("a line after the logger is gone");
  EXPECT_FALSE(server_.WaitForConnections(1, std::chrono::milliseconds(50)));
}

}  // namespace
}  // namespace tuvari
