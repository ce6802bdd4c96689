/*
 * Checks what the messenger share writes to the log, when its callbacks run, and what the two
 * answers to the device prompt do. The share takes its link from the client's user record, so the
 * first case shares once without a client and again after setting the record by hand. The prompt
 * cases build a parent with a child holding the buttons, because each answer hides a different one
 * of the two.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "services/api_manager.h"
#include "services/device_active.h"
#include "services/telegram_share.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

class TelegramShareTest : public testing::ServicesTest {
 protected:
  TelegramShareTest() { share = engine.CreateObject("Share")->AddComponent<TelegramShare>(); }
  TelegramShare* share = nullptr;
};

TEST_F(TelegramShareTest, ASharesLogsTheMessageAndTheReferralLink) {
  const std::string message = TelegramShare::PromotionalMessage();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 2);
  EXPECT_TRUE(message.starts_with("\xF0\x9F\x8E\xAE"));
  EXPECT_TRUE(message.ends_with("\n\xF0\x9F\x8E\x81 Earn rewards in our upcoming Airdrop!"));

  share->Share();
  // No client exists yet, so the link is empty and the message is still logged.
  EXPECT_TRUE(testing::Logged(LogType::Info, "Telegram sharing: Message: " + message + ", URL: "));
  ApiManager* api = engine.CreateObject("Api")->AddComponent<ApiManager>();
  api->userData = ApiManager::User{};
  api->userData->referral_link = "https://t.me/tuvari_bot?start=r7";
  Log::ClearHistory();
  share->ShareReferral();
  // A text of the caller's own replaces the message but keeps the referral link.
  share->Share("Beat my score!");
  EXPECT_EQ(testing::LogTexts(),
            (std::vector<std::string>{"Telegram sharing: Message: " + message + ", URL: https://t.me/tuvari_bot?start=r7",
                                      "Telegram sharing: Message: Beat my score!, URL: https://t.me/tuvari_bot?start=r7"}));
  share->ReceiveLog("shared");
  EXPECT_TRUE(testing::Logged(LogType::Info, "TelegramShare: shared"));
}

// The shares happen at 0 and 0.5 seconds, and the checks at 0.95, 1.05 and 1.55. So neither
// callback may run, then the first, then both: the second share does not restart or replace the
// first one's wait.
TEST_F(TelegramShareTest, EachCallbackRunsOnceASecondAfterItsOwnShareOnRealTime) {
  std::vector<int> calls;
  share->Share([&] { calls.push_back(1); });
  engine.StepSeconds(0.5);
  share->Share([&] { calls.push_back(2); });
  // With the game clock stopped, the callbacks come only if the wait counts real time.
  Time::SetTimeScale(0);  // the wrong-orientation panel holds the game clock
  engine.StepSeconds(0.45);
  EXPECT_TRUE(calls.empty());
  engine.StepSeconds(0.1);
  EXPECT_EQ(calls, std::vector<int>{1});
  engine.StepSeconds(0.5);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // Long enough to show that neither callback repeats.
  engine.StepSeconds(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  int shares = 0;
  for (const std::string& line : testing::LogTexts()) shares += line.starts_with("Telegram sharing: ");
  EXPECT_EQ(shares, 2);
  share->Share(std::function<void()>());  // no callback: just the share
}

class DeviceActiveTest : public testing::ServicesTest {};

TEST_F(DeviceActiveTest, YesHidesThePrompt) {
  GameObject* prompt = engine.CreateObject("DevicePrompt");
  GameObject* buttons = engine.CreateObject("Buttons", prompt);
  buttons->AddComponent<DeviceActive>()->Yes();
  EXPECT_FALSE(prompt->ActiveSelf());
  // ActiveSelf reads the object's own flag, so it stays true for the child although its parent is
  // hidden.
  EXPECT_TRUE(buttons->ActiveSelf());
}

TEST_F(DeviceActiveTest, NoShowsTheNoticeWithTheCurrentMessageEveryTime) {
  std::vector<std::string> shown;
  ServiceHooks::showShutdownNotice = [&](const std::string& text) { shown.push_back(text); };
  // The flag and the first notice set up a shutdown that was already shown. The prompt's notice
  // must still appear, with the new text.
  App::isShutdown = true;
  ServiceHooks::ShowShutdownNotice(App::shutdownMessage);  // an earlier showing with the old text

  GameObject* prompt = engine.CreateObject("DevicePrompt");
  GameObject* buttons = engine.CreateObject("Buttons", prompt);
  buttons->AddComponent<DeviceActive>()->No();
  EXPECT_EQ(App::shutdownMessage, "Your account is linked to another device.");
  EXPECT_EQ(shown, (std::vector<std::string>{"Please join Telegram to login and play the game.",
                                             "Your account is linked to another device."}));
  // The reverse of the other answer: the buttons go and the prompt stays.
  EXPECT_FALSE(buttons->ActiveSelf());
  EXPECT_TRUE(prompt->ActiveSelf());
}

}  // namespace
}  // namespace tuvari
