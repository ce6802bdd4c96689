/*
 * Walks through the home screen's tabs and pages by clicking named objects, then checks what is
 * shown, what the labels say and what the profile holds. Each test begins with Start(), and the
 * helpers read the live objects afterwards, so a result depends on the clicks before it. Several
 * tests leave a page and return, since what survives between visits matters: the map after a
 * round, the nest's chosen view, a tutorial already seen. A tutorial has to be closed before the
 * page behind it appears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"
#include "meta/button_state_controller.h"
#include "meta/invite_controller.h"
#include "meta/news_controller.h"
#include "meta/quest_map.h"
#include "meta/uni_navigation.h"
#include "tests/meta/stored_profile.h"
#include "tests/scenes/layout_inspection.h"
#include "tests/scenes/session_fixture.h"

namespace tuvari::test {
namespace {

using State = ButtonStateController::ButtonState;

// Sessions from launch with the game's own scenes, through the quest map,
// the nest, the invitation tab and the news page.
class QuestNestSessionTest : public SessionTest {
 protected:
  // The argument is the text of a JSON object of remote values; the default gives the session
  // none.
  void Start(const std::string& remoteValues = "{}") { ASSERT_TRUE(LaunchHome(remoteValues)); }
  // The text of the named object, or of its named child.
  std::string TextOf(const char* name, const char* child = nullptr) {
    // Inactive objects are found too, so a text can be read whether or not its page is shown;
    // visibility needs its own check.
    GameObject* object = engine.FindIncludingInactive(name);
    if (object && child) {
      Transform* found = object->GetTransform().Find(child);
      object = found ? &found->GetGameObject() : nullptr;
    }
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    // The marker keeps a missing object or Text component apart from a text that is merely empty,
    // and it shows up in the failure message.
    return text ? text->GetText() : "<none>";
  }
  State LevelState(const char* name) {
    // There is no fallback here: the name must belong to an object, active or not, that carries a
    // ButtonStateController.
    return engine.FindIncludingInactive(name)->GetComponent<ButtonStateController>()->state;
  }
  int SelectedTab() { return UniNavigation::Instance()->selectedIndex; }
  bool MapShown() { return Shown(QuestMap::MapParent()); }
};

TEST_F(QuestNestSessionTest, TheQuestMapStartsTheChosenLevelAndTheRoundComesBackToIt) {
  Start();
  ASSERT_TRUE(Click("QuestMapButton"));
  EXPECT_TRUE(MapShown());
  EXPECT_EQ(SelectedTab(), QuestMap::kQuestTab);
  EXPECT_FALSE(Shown(Ui()._Currencies));
  // A new profile can play only the first level of the first world; the next level and the other
  // world are still locked.
  EXPECT_EQ(LevelState("OGLevel1"), State::Current);
  EXPECT_EQ(LevelState("OGLevel2"), State::Locked);
  EXPECT_EQ(LevelState("RetroLevel1"), State::Locked);
  EXPECT_EQ(TextOf("QuestPlayButton", "Label"), "PLAY LEVEL 1");

  // A locked level can still be selected. The refusal shows in the play button's label and in the
  // press having no effect.
  ASSERT_TRUE(Click("OGLevel2"));
  EXPECT_EQ(TextOf("QuestPlayButton", "Label"), "LEVEL LOCKED");
  ASSERT_TRUE(Click("QuestPlayButton"));
  // Gives a load set off by the press time to happen, so that the zero below means something.
  engine.StepSeconds(1);
  EXPECT_EQ(Loaded("OG"), 0) << "a locked level does not start";

  ASSERT_TRUE(Click("OGLevel1"));
  engine.StepSeconds(0.6);
  ASSERT_TRUE(Click("QuestPlayButton"));
  ASSERT_TRUE(ReachScene("OG"));
  // The flag is on only for the round: it is checked again, as off, after the return to the map.
  EXPECT_TRUE(GameConstants::QuestMode::questMode);
  EXPECT_FALSE(MapShown());
  EXPECT_FALSE(Shown(Ui()._Home));
  EXPECT_EQ(TextOf("WorldDetail"), "OG\nLEVEL 1");
  EXPECT_EQ(TextOf("LevelPipes"), "PIPES\nX 10");

  // The button may appear a little after the scene is reached, so the click waits for it.
  ASSERT_TRUE(StepUntil([this] { return Shown(Ui().HomeButton); }, 1));
  ASSERT_TRUE(Click("HomeButton"));
  ASSERT_TRUE(ReachScene("Home"));
  EXPECT_TRUE(MapShown()) << "quest play returns to the map";
  EXPECT_EQ(SelectedTab(), QuestMap::kQuestTab);
  // The currencies are hidden again, as when the map was first opened, so the return restores the
  // map's whole arrangement and not just its panel.
  EXPECT_FALSE(Shown(Ui()._Currencies));
  EXPECT_FALSE(GameConstants::QuestMode::questMode);

  ASSERT_TRUE(Click("HomeTab"));
  EXPECT_FALSE(MapShown()) << "the map belongs to the quest tab";
  EXPECT_TRUE(ObjectShown("HomeScreen"));
  EXPECT_TRUE(Shown(Ui()._Currencies));
}

TEST_F(QuestNestSessionTest, TheQuestMapKeepsTheTabBarAndLeavesTheEarnTutorialForTheEarnTab) {
  Start();
  ASSERT_TRUE(Click("QuestMapButton"));
  EXPECT_TRUE(MapShown());
  EXPECT_TRUE(Shown(Ui()._Navigation)) << "the map's tabs stay reachable";
  // Opening the map must leave this flag unset, because the visit to the earn tab below relies on
  // it to show the tutorial.
  EXPECT_FALSE(App::m_PlayerProfile->_EarnTut);
  ASSERT_TRUE(Click("QuestMapCloseButton"));
  EXPECT_FALSE(MapShown());
  EXPECT_TRUE(Shown(Ui()._Navigation));
  EXPECT_TRUE(ObjectShown("HomeScreen"));

  UnlockEarnTab();
  engine.StepFrames(2);
  ASSERT_TRUE(Click("EarnTab"));
  EXPECT_TRUE(ObjectShown("EarnTutorial")) << "the first real visit shows the tutorial";
  // The tutorial stands in place of the page's body until its done button is clicked.
  EXPECT_FALSE(ObjectShown("EarnBody"));
  ASSERT_TRUE(Click("EarnTutorialDoneButton"));
  EXPECT_TRUE(ObjectShown("EarnBody"));
  EXPECT_TRUE(Shown(Ui()._Navigation));
}

TEST_F(QuestNestSessionTest, TheNestShowsTheQuestPositionThenTheClassicRecord) {
  Start();
  ASSERT_TRUE(Click("NestTab"));
  EXPECT_TRUE(ObjectShown("QuestView"));
  EXPECT_FALSE(ObjectShown("ClassicView"));
  EXPECT_EQ(TextOf("WorldNameRow", "Value"), "OG");
  EXPECT_EQ(TextOf("WorldLevelRow", "Value"), "1/5");
  // This is the level the quest map offers a new profile, with the same ten pipes that its round
  // announces.
  EXPECT_EQ(TextOf("TotalPipesRow", "Value"), "X10");
  engine.Step();  // the window starts listening to its tabs
  ASSERT_TRUE(Click("ClassicToggle"));
  EXPECT_TRUE(ObjectShown("ClassicView"));
  EXPECT_FALSE(ObjectShown("QuestView"));
  // The starting rank, Bronze 5, is split over two texts, one for the tier and one for the digit.
  EXPECT_EQ(TextOf("RankTierText"), "Bronze");
  EXPECT_EQ(TextOf("RankDigitText"), "5");
  ASSERT_TRUE(ObjectShown("Trophy0") && ObjectShown("Trophy1"));
  EXPECT_EQ(engine.Find("Trophy0")->GetTransform().GetLocalScale().x, 1);
  // 0.65 has no exact binary form, so it is compared with a float tolerance, while the scale of 1
  // above can be compared exactly.
  EXPECT_FLOAT_EQ(engine.Find("Trophy1")->GetTransform().GetLocalScale().x, 0.65f);
  // The nest first opened on the quest view, so finding the classic view after this round trip
  // shows that the choice was remembered.
  ASSERT_TRUE(Click("HomeTab"));
  ASSERT_TRUE(Click("NestTab"));
  EXPECT_TRUE(ObjectShown("ClassicView")) << "the chosen tab is kept";
}

TEST_F(QuestNestSessionTest, TheInvitationTabShowsItsTutorialOnceAndKeepsThatInTheSave) {
  Start();
  ASSERT_TRUE(Click("InviteTab"));
  EXPECT_TRUE(EventLogged("screen_invite"));
  EXPECT_TRUE(ObjectShown("InviteTutorial"));
  // The tab bar is hidden along with the page, and closing the tutorial brings both back.
  EXPECT_FALSE(Shown(Ui()._Navigation));
  EXPECT_FALSE(ObjectShown("InvitePage"));
  ASSERT_TRUE(Click("InviteTutorialCloseButton"));
  EXPECT_TRUE(ObjectShown("InvitePage"));
  EXPECT_TRUE(Shown(Ui()._Navigation));
  EXPECT_EQ(TextOf("InviteBonusText"), "INVITE FRIENDS TO\nGAIN BONUSES");
  EXPECT_EQ(InviteController::CurrentIdleMultiplier(), 1) << "no user data on this build";

  ASSERT_TRUE(Click("InviteCopyButton"));
  EXPECT_TRUE(ObjectShown("LinkCopied"));
  ASSERT_TRUE(Click("FriendsButton"));
  EXPECT_TRUE(ObjectShown("ReferralsPage"));
  EXPECT_EQ(TextOf("ReferralCounter"), "0");
  ASSERT_TRUE(Click("FriendsCloseButton"));

  ASSERT_TRUE(Click("HomeTab"));
  ASSERT_TRUE(Click("InviteTab"));
  EXPECT_TRUE(ObjectShown("InvitePage"));
  EXPECT_FALSE(ObjectShown("InviteTutorial"));
  // The flag is read from the stored profile once the game has lost focus, which checks the save
  // and not just the value in memory.
  engine.SendApplicationFocus(false);
  EXPECT_EQ(StoredProfileMember("_InviteTut"), JsonValue(true));
}

// The tutorial is a dialog over the whole screen: the currency bar lies
// dimmed under its backdrop and takes none of its taps.
TEST_F(QuestNestSessionTest, TheInvitationTutorialHoldsTheScreenCurrencyBarIncluded) {
  Start();
  ASSERT_TRUE(Click("InviteTab"));
  GameObject& tutorial = *engine.Find("InviteTutorial");
  EXPECT_EQ(Listed(LayoutFaults(tutorial)), "");
  // The ray goes through the middle of the feather count, where a tap on the currency bar would
  // land; the topmost hit must belong to the tutorial's own tree.
  GameObject* hit = UiRaycaster::RaycastTopmost(engine, ScreenRectOf(*engine.Find("FeatherText")).center());
  EXPECT_TRUE(hit && hit->GetTransform().IsChildOf(tutorial.GetTransform())) << (hit ? hit->GetName() : "nothing");
  ASSERT_TRUE(Click("InviteTutorialCloseButton"));
  EXPECT_FALSE(ObjectShown("InviteTutorial"));
  EXPECT_TRUE(ObjectShown("InvitePage"));
}

TEST_F(QuestNestSessionTest, RemoteNewsAreListedNewestFirstAndMarkedReadOnOpening) {
  // The items come oldest first, so the expected order cannot be the order of arrival. GONE has
  // the latest date of the three but is inactive, so it must be dropped instead of leading the
  // list.
  JsonValue news = {{"version", 2.5},
                    {"newsItems",
                     {{{"title", "OLD"}, {"date", "15 January, 2024"}, {"active", true}},
                      {{"title", "GONE"}, {"date", "20 May, 2024"}, {"active", false}},
                      {{"title", "NEW"}, {"date", "02 April, 2024"}, {"active", true}}}}};
  // The news value is itself JSON text inside the remote values, hence the two writes, one within
  // the other.
  Start(Json::Write(JsonValue{{"news", Json::Write(news)}}));
  std::vector<std::string> titles;
  for (const auto& row : NewsController::Instance()->newsItems) titles.push_back(row->titleText->GetText());
  EXPECT_EQ(titles, (std::vector<std::string>{"NEW", "OLD"}));
  EXPECT_EQ(App::m_PlayerProfile->_NewsRead, -1);
  ASSERT_TRUE(Click("NewsButton"));
  EXPECT_TRUE(ObjectShown("NewsPage"));
  // Opening the page records the version as a whole number: 2.5 is kept as 2, where -1 stood
  // before the visit.
  EXPECT_EQ(App::m_PlayerProfile->_NewsRead, 2);
  ASSERT_TRUE(Click("NewsCloseButton"));
  EXPECT_FALSE(ObjectShown("NewsPage"));
}

TEST_F(QuestNestSessionTest, WithoutRemoteNewsThePageStaysEmpty) {
  Start();
  EXPECT_FALSE(NewsController::Instance()->loaded);
  ASSERT_TRUE(Click("NewsButton"));
  EXPECT_TRUE(NewsController::Instance()->newsItems.empty());
  // With no version to record, opening the page stores 0, which still differs from the -1 of a
  // page not yet opened.
  EXPECT_EQ(App::m_PlayerProfile->_NewsRead, 0);
}

}  // namespace
}  // namespace tuvari::test
