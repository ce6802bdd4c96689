#include <gtest/gtest.h>

#include "services/messenger_only_objects.h"
#include "services/ton_connect_handler.h"
#include "services/ton_ui_manager.h"
#include "services/webgl_logger.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

TEST_F(SessionTest, TheRemoteLogSinkIsTheStartUpScenesOneLoggerAndOutlivesTheSceneChange) {
  Launch();
  WebGLLogger* logger = WebGLLogger::Instance();
  ASSERT_NE(logger, nullptr);
  EXPECT_EQ(logger->GetGameObject().GetName(), "Backend");
  ASSERT_TRUE(ReachHome());
  EXPECT_EQ(WebGLLogger::Instance(), logger);
  EXPECT_EQ(engine.FindObjectsOfType<WebGLLogger>(true).size(), 1u);
  EXPECT_FALSE(Logged("[SingletonComponent]"));
}

// The messenger host's wallet connection sits in the airdrop panel, and without a host it stays off.
TEST_F(SessionTest, TheMessengerOnlyWalletConnectionStaysHiddenWhenTheAirdropPanelOpens) {
  Launch();
  ASSERT_TRUE(ReachHome());
  ASSERT_TRUE(Settle());
  UnlockEarnTab();
  App::m_PlayerProfile->_EarnTut = true;
  ASSERT_TRUE(Click("EarnTab"));
  ASSERT_TRUE(Click("WalletButton"));
  ASSERT_TRUE(Shown(Ui()._Airdrop));
  EXPECT_TRUE(engine.Find("AirdropConnectButton"));

  GameObject* tonConnect = engine.FindIncludingInactive("TonConnectButton");
  ASSERT_NE(tonConnect, nullptr);
  EXPECT_TRUE(tonConnect->GetTransform().IsChildOf(Ui()._Airdrop->GetTransform()));
  EXPECT_NE(tonConnect->GetComponent<TonConnectHandler>(), nullptr);
  EXPECT_NE(tonConnect->GetComponent<TonUIManager>(), nullptr);
  engine.Step();
  EXPECT_FALSE(tonConnect->ActiveSelf()) << "switched off by the hider, not only by its panel";
  EXPECT_TRUE(Shown(Ui()._Airdrop));

  const std::vector<MessengerOnlyObjects*> hiders = engine.FindObjectsOfType<MessengerOnlyObjects>(true);
  ASSERT_EQ(hiders.size(), 1u);
  EXPECT_EQ(hiders[0]->GetGameObject().GetName(), "Backend");
  ASSERT_EQ(hiders[0]->tgObjects.size(), 1u);
  EXPECT_EQ(hiders[0]->tgObjects[0].Get(), tonConnect);
}

}  // namespace
}  // namespace tuvari::test
