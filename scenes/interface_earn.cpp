// The earn tab's screen: the first-visit tutorial, then a scrolled list of
// the daily rows, the social rows with the wallet row, and the task rows.
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/earn_page.h"
#include "meta/earn_panel.h"
#include "meta/earntest.h"
#include "meta/home_page.h"
#include "meta/login_streak.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

constexpr float kRowHeight = 150;
constexpr float kRowSpacing = 18;
constexpr Color kRowColor{1, 0.98f, 0.92f};

// The page's own links of the X and video follow rows (the messenger rows use the settings' channels).
constexpr const char* kFollowUrls[] = {"https://x.com/TuvariBird", "", "https://www.youtube.com/@TuvariBird"};

// The parts of one row that the page or the row component switches.
struct Row {
  Button* button = nullptr;
  GameObject* reward = nullptr;
  RectTransform* burstAnchor = nullptr;
  GameObject* arrow = nullptr;
  GameObject* check = nullptr;
  GameObject* loading = nullptr;
  Image* icon = nullptr;
  Image* rewardSprite = nullptr;
  Text* title = nullptr;
  Text* rewardText = nullptr;
};

// Makes the element a list that stacks its rows at their preferred heights across its width.
GameObject& Stack(GameObject& list) {
  auto* layout = list.AddComponent<VerticalLayoutGroup>();
  layout->spacing = kRowSpacing;
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->childForceExpandHeight = false;
  return list;
}

// Makes the element a row: its background and button, icon, title, reward
// (text, sprite and burst anchor) and the arrow, check and waiting marks at
// its right end. A done row is dimmed to 0.4 as a whole; its title and
// reward keep their full strength, so they still read over what lies behind.
Row FillRow(Engine& engine, GameObject& element, const char* icon, const std::string& title, const std::string& reward) {
  Row row;
  AddImage(element, "panel", kRowColor);
  row.button = element.AddComponent<Button>();
  element.AddComponent<LayoutElement>()->preferredHeight = kRowHeight;

  GameObject& iconNode = Node(engine, "Icon", &element, kLeft, {80, 0}, {100, 100});
  row.icon = &AddImage(iconNode, icon);
  row.icon->type = Image::Type::Simple;
  // Up to three lines between the icon and the reward.
  row.title = &AddLabel(engine, "Title", &element, title, 36, kLeft, {370, 0}, {440, 132}, Alignment::MiddleLeft);

  GameObject& rewardNode = Node(engine, "Reward", &element, kRight, {-280, 0}, {240, 110});
  row.reward = &rewardNode;
  // Room for a listed task's six-figure reward ("+100000").
  row.rewardText = &AddLabel(engine, "Amount", &rewardNode, reward, 36, kCentre, {-30, 0}, {180, 100});
  ReadsWhenDimmed(*row.title);
  ReadsWhenDimmed(*row.rewardText);
  GameObject& sprite = Node(engine, "RewardSprite", &rewardNode, kRight, {-20, 0}, {56, 56});
  row.rewardSprite = &AddImage(sprite, "icon_feather");
  row.rewardSprite->type = Image::Type::Simple;
  row.burstAnchor = Node(engine, "BurstAnchor", &element, kRight, {-280, 0}, {10, 10}).GetComponent<RectTransform>();

  row.arrow = &Node(engine, "Arrow", &element, kRight, {-80, 0}, {80, 80});
  AddImage(*row.arrow, "icon_arrow").type = Image::Type::Simple;
  row.check = &Hidden(Node(engine, "Check", &element, kRight, {-80, 0}, {80, 80}));
  AddImage(*row.check, "icon_check").type = Image::Type::Simple;
  row.loading = &Hidden(AddLabel(engine, "Loading", &element, "...", 56, kRight, {-80, 0}, {100, 80}).GetGameObject());
  return row;
}

Row AddRow(Engine& engine, const std::string& name, GameObject& list, const char* icon, const std::string& title,
           const std::string& reward) {
  return FillRow(engine, Node(engine, name, &list, kCentre, {0, 0}, {1000, kRowHeight}), icon, title, reward);
}

// A task row template: the row with its EarnPanel, filled by the page.
ObjectTemplate TaskRowTemplate() {
  return {"EarnTaskRow", [](GameObject& root) {
            root.AddComponent<RectTransform>()->SetSizeDelta({1000, kRowHeight});
            Row row = FillRow(root.GetEngine(), root, "icon_share", "", "");
            AddFeel(*row.button, {.guard = ButtonGuard::kClaim});
            auto* panel = root.AddComponent<EarnPanel>();
            panel->_Title = row.title;
            panel->_CoinAmount = row.rewardText;
            panel->btn = row.button;
            panel->_CoinRect = row.burstAnchor;
            panel->_CoinSprite = row.rewardSprite;
            panel->_Icon = row.icon;
            panel->_Loading = row.loading;
            panel->_Arrow = row.arrow;
            panel->_Check = row.check;
          }};
}

void Tutorial(Engine& engine, GameObject& screen, EarnPage& page, UIController& ui) {
  GameObject& tut = Hidden(Fill(engine, "EarnTutorial", &screen));
  AddImage(tut, "", Color{0.98f, 0.9f, 0.6f, 0.95f});
  AddLabel(engine, "Title", &tut, "EARN FEATHERS", 80, kTop, {0, -360}, {1000, 140});
  AddLabel(engine, "Text", &tut, "FOLLOW US, TAKE THE DAILY GIFT,\nSHARE ONCE A DAY AND DO TASKS\nTO EARN FEATHERS.", 48,
           kCentre, {0, 80}, {960, 400});
  Button& done = AddButton(engine, "EarnTutorialDoneButton", &tut, "button", "GOT IT", kBottom, {0, 480}, {440, 160});
  AddFeel(done);
  Handle<GameObject> tutorial(&tut);
  Handle<EarnPage> owner(&page);
  Handle<UIController> switchboard(&ui);  // the tab bar is built after the screens
  done.onClick.AddListener([tutorial, owner, switchboard] {
    SetPanel(tutorial, false);
    if (owner) SetPanel(owner->_earn, true);
    if (switchboard) SetPanel(switchboard->_Navigation, true);
  });
  page._tut = &tut;
}

// A title that is also the developer reveal's tap target: no click and no
// press feel, so it keeps looking like the title it is.
void Title(Engine& engine, GameObject& body) {
  Button& title = AddButton(engine, "EarnTitle", &body, "white", "", kTop, {0, -330}, {600, 120});
  title.GetComponent<Image>()->SetColor(Color{1, 1, 1, 0});
  AddLabel(engine, "Label", &title.GetGameObject(), "EARN", 72, kCentre, {0, 0}, {600, 120});
  auto* reveal = title.GetGameObject().AddComponent<earntest>();
  reveal->obj = &Hidden(AddLabel(engine, "EarnDevBadge", &body, "DEV", 36, {1, 1}, {-80, -330}, {120, 60}).GetGameObject());
  Handle<earntest> target(reveal);
  title.onClick.AddListener([target] {
    if (target) target->Tap();
  });
}

// The scrolled column from under the title down to the tab bar, so a taller
// screen shows more of the list; returns the column the lists stack in.
GameObject& ScrolledColumn(Engine& engine, GameObject& body) {
  constexpr float kWidth = 1000, kBelowTitle = 400, kAboveTabBar = 300;
  GameObject& scroll = CreateUiObject(engine, "EarnScroll", &body);
  auto* rect = scroll.GetComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0}, {0.5f, 1});
  rect->SetOffsetMin({-kWidth / 2, kAboveTabBar});
  rect->SetOffsetMax({kWidth / 2, -kBelowTitle});
  return Stack(VerticalScroll(engine, scroll, "EarnContent"));
}

// The page's fields of one daily row.
struct DailyFields {
  Handle<Button>& button;
  Handle<GameObject>& timer;
  Handle<GameObject>& currency;
  Handle<RectTransform>& featherIcon;
  Handle<Text>& timerText;
  Handle<GameObject>& arrow;
  Handle<GameObject>& check;
};

// A daily row: the reward until collected, then the countdown in its place.
void DailyRow(Engine& engine, GameObject& list, const char* name, const char* timerName, const char* icon,
              const char* title, const char* reward, DailyFields fields) {
  Row row = AddRow(engine, name, list, icon, title, reward);
  AddFeel(*row.button, {.guard = ButtonGuard::kClaim});
  fields.button = row.button;
  fields.currency = row.reward;
  fields.featherIcon = row.burstAnchor;
  fields.arrow = row.arrow;
  fields.check = row.check;
  Text& countdown = AddLabel(engine, timerName, &row.button->GetGameObject(), "", 36, kRight, {-280, 0}, {300, 100});
  fields.timerText = &countdown;
  fields.timer = &Hidden(countdown.GetGameObject());
}

void DailyRows(Engine& engine, GameObject& column, EarnPage& page) {
  GameObject& list = Stack(CreateUiObject(engine, "DailyRows", &column));
  DailyRow(engine, list, "EarnDailyButton", "DailyTimerText", "icon_feather", "DAILY GIFT", "+250",
           {page._DailyBtn, page._DailyTimer, page._DailyCurrency, page._DailyFeatherIcon, page._DailyTimerText,
            page._DailyArrow, page._DailyCheck});
  DailyRow(engine, list, "EarnShareButton", "ShareTimerText", "icon_share", "DAILY SHARE", "+1000",
           {page._DailyShareBtn, page._DailyShareTimer, page._DailyShareCurrency, page._DailyShareFeatherIcon,
            page._DailyShareTimerText, page._DailyShareArrow, page._DailyShareCheck});
  Row streak = AddRow(engine, "LoginStreakButton", list, "egg", "LOGIN STREAK", "");
  AddFeel(*streak.button);
  Hidden(*streak.reward);  // its eggs pay by the streak, shown on its panel
  page._LoginStreak = streak.button;
  page._LoginStreak->onClick.AddListener(&LoginStreak::ShowPanel);
}

void SocialRows(Engine& engine, GameObject& column, EarnPage& page) {
  GameObject& list = Stack(CreateUiObject(engine, "SocialRows", &column));
  struct Follow {
    const char* name;
    const char* icon;
    const char* title;
  };
  constexpr Follow kRows[EarnPage::kFollowRows] = {{"FollowXButton", "icon_share", "FOLLOW US ON X"},
                                                   {"FollowChannelButton", "icon_share", "JOIN OUR CHANNEL"},
                                                   {"FollowVideoButton", "button_play", "SUBSCRIBE TO OUR VIDEOS"},
                                                   {"FollowChannel2Button", "icon_share", "JOIN OUR CHAT"}};
  Handle<EarnPage> owner(&page);
  for (int i = 0; i < EarnPage::kFollowRows; ++i) {
    Row row = AddRow(engine, kRows[i].name, list, kRows[i].icon, kRows[i].title, "+500");
    AddFeel(*row.button, {.guard = ButtonGuard::kClaim});
    // A done row's click opens its link again (the page binds the rows not yet done).
    row.button->onClick.AddListener([owner, i] {
      if (owner) owner->Follow(i);
    });
    page._FollowBtns.push_back(row.button);
    page._Check.push_back(row.check);
    page._Arrow.push_back(row.arrow);
    page._Loading.push_back(row.loading);
    page._CoinIcon.push_back(row.burstAnchor);
  }
  for (const char* url : kFollowUrls) page.urls.emplace_back(url);

  Row wallet = AddRow(engine, "WalletButton", list, "icon_gem", "CONNECT WALLET", "");
  AddFeel(*wallet.button);
  Hidden(*wallet.reward);  // no reward of its own
  page._WalletBtn = wallet.button;
  page._WalletCheck = wallet.check;
  page._WalletArrow = wallet.arrow;
}

void TaskRows(Engine& engine, GameObject& column, EarnPage& page) {
  GameObject& list = Stack(CreateUiObject(engine, "EarnTasks", &column));
  page._Content = list.GetComponent<RectTransform>();
  page._EarnPrefab = TaskRowTemplate();
  page._Icons = {SpriteLibrary::Get("icon_share"), SpriteLibrary::Get("button_play")};
  page._CoinSprite = SpriteLibrary::Get("icon_feather");
  page._GemSprite = SpriteLibrary::Get("icon_gem");
}

// The feather burst, waiting under the daily gift's reward until a reward plays it.
void FeatherBurst(Engine& engine, EarnPage& page) {
  RectTransform* anchor = page._DailyFeatherIcon.Get();
  GameObject& node = Node(engine, "FeatherBurst", &anchor->GetGameObject(), kCentre, {0, 0}, {10, 10});
  auto* burst = node.AddComponent<UiParticleBurst>();
  burst->playOnEnable = false;
  burst->sprite = SpriteLibrary::Get("feather");
  burst->count = 12;
  burst->lifetime = 0.9f;
  burst->startSpeed = 520;
  burst->startSize = 48;
  page._Coins = burst;
}

}  // namespace

EarnPage& BuildEarn(Engine& engine, GameObject& home, UIController& ui) {
  GameObject& screen = Hidden(Fill(engine, "EarnScreen", &home));
  auto* page = screen.AddComponent<EarnPage>();
  if (auto* homePage = home.GetComponent<HomePage>()) homePage->_EarnPage = page;
  screen.AddComponent<AudioSource>()->SetClipByName("coin");

  GameObject& body = Fill(engine, "EarnBody", &screen);
  page->_earn = &body;
  Title(engine, body);
  GameObject& column = ScrolledColumn(engine, body);
  DailyRows(engine, column, *page);
  SocialRows(engine, column, *page);
  TaskRows(engine, column, *page);
  FeatherBurst(engine, *page);
  Tutorial(engine, screen, *page, ui);
  return *page;
}

}  // namespace tuvari::InterfaceParts
