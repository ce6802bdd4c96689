/*
 * Builds the invite page, the friends page it alternates with and the tutorial dialog, and hands
 * their texts, images and buttons to the components that run them. InviteObjSetup sits on the
 * screen and is asked to change pages through ShowReferrals, while InviteController sits outside
 * the screen and receives the link and tier widgets. BuildInviteScreen has to come first, since
 * BuildInviteTutorial finds the InviteObjSetup it made by searching the UIController's home. The
 * page and close buttons reach InviteObjSetup through a handle tested on each press, so an empty
 * handle makes the press do nothing.
 */
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/invite_controller.h"
#include "meta/invite_obj_setup.h"
#include "meta/referral_panel.h"
#include "meta/referrals_ui.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/interface_quest_nest.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

// With the spacing, a tier takes 72 + 6 = 78 units of the list, apart from the last, which has no
// gap after it.
constexpr float kTierRowHeight = 72;
constexpr float kTierSpacing = 6;
constexpr Color kActiveTier{1.0f, 0.85f, 0.3f};
constexpr Color kActiveReferral{0.3f, 0.8f, 0.45f};
// A tier's texts in black: they still read while the controller dims a tier to half.
constexpr Color kTierText = Color::Black();

// A button of the friends list's way in and out, whose handler plays the click.
template <class Fn>
Button& ActionButton(Engine& engine, GameObject& parent, const char* name, const char* label, Vector2 at, Vector2 size, Fn fn) {
  Button& button = AddButton(engine, name, &parent, "button", label, kTop, at, size);
  // Leaving the click on here would sound it twice for one press.
  AddFeel(button, {.click = false});
  button.onClick.AddListener(fn);
  return button;
}

// One tier row, laid out as the tiers stand before any user data arrive.
void TierRow(Engine& engine, GameObject& list, InviteController& invite, int tier) {
  GameObject& row = Node(engine, "Tier" + std::to_string(tier), &list, kTop, {0, 0}, {900, kTierRowHeight});
  Image& main = AddImage(row, "panel");
  GameObject& box = Node(engine, "ReferralBox", &row, {1, 0.5f}, {-130, 0}, {220, 60});
  Image& referral = AddImage(box, "panel", InviteController::kReferralGrey);
  const int total = invite.TotalReferralsOf(tier);
  // The tier is used directly as an index into the controller's tables, so it must stay within 0
  // and kTierCount - 1, as the loop in Tiers ensures.
  const int need = InviteController::kFurtherReferrals[static_cast<size_t>(tier)];
  // A total of 1 reads "1 REFERRAL", a total of 2 "2 REFERRALS".
  const std::string title = std::to_string(total) + " REFERRAL" + (total >= 2 ? "S" : "");
  // Across the 900-wide row the title spans 45 to 405, the reward 430 to 590 and the count's box
  // 660 to 880, so the three stay apart.
  Text& titleText = AddLabel(engine, "TierTitle", &row, title, 34, {0, 0.5f}, {225, 0}, {360, 64}, Alignment::MiddleLeft);
  Text& rewardText = AddLabel(engine, "TierReward", &row,
                              std::to_string(InviteController::kIdleMultipliers[static_cast<size_t>(tier)]) + "X", 40,
                              kCentre, {60, 0}, {160, 64});
  Text& countText = AddLabel(engine, "TierCount", &box, "0 / " + std::to_string(need), 30, kCentre, {0, 0}, {220, 60});
  for (Text* text : {&titleText, &rewardText, &countText}) text->SetColor(kTierText);
  // Each of these five lists gains one entry per tier, so the same index means the same tier in
  // all of them. Rows must be added in ascending order, and a row that left out one list would
  // shift the later tiers in it.
  invite._TitleReferred.push_back(&titleText);
  invite._RewardText.push_back(&rewardText);
  invite._BoxReferredCount.push_back(&countText);
  invite._MainBtnImg.push_back(&main);
  invite._RefBtnImg.push_back(&referral);
}

void Tiers(Engine& engine, GameObject& page, InviteController& invite) {
  // There is one gap fewer than there are rows, hence the spacing taken off: 3 tiers would need 3
  // * 78 - 6 = 228.
  const float height = InviteController::kTierCount * (kTierRowHeight + kTierSpacing) - kTierSpacing;
  // The position is that of the list's centre, so half the height is subtracted to hold the top
  // edge at -835 for any number of tiers, 20 below the end of the friends button at -815.
  GameObject& list = Node(engine, "InviteTiers", &page, kTop, {0, -835 - height / 2}, {900, height});
  auto* layout = list.AddComponent<VerticalLayoutGroup>();
  layout->spacing = kTierSpacing;
  // Without forced expansion the rows keep their own 900 by 72 instead of being stretched to fill
  // leftover room.
  layout->childForceExpandHeight = false;
  layout->childForceExpandWidth = false;
  layout->childAlignment = Alignment::UpperCenter;
  for (int tier = 0; tier < InviteController::kTierCount; ++tier) TierRow(engine, list, invite, tier);
}

GameObject& InvitePage(Engine& engine, GameObject& screen, InviteController& invite, InviteObjSetup& setup) {
  GameObject& page = Hidden(Fill(engine, "InvitePage", &screen));
  AddLabel(engine, "Title", &page, "INVITE FRIENDS", 72, kTop, {0, -290}, {900, 110});
  invite._BonusText = &AddLabel(engine, "InviteBonusText", &page, "INVITE FRIENDS TO\nGAIN BONUSES", 44, kTop,
                                {0, -405}, {900, 110});
  // Two lines: a messenger link with the longest start code breaks between its characters.
  invite._ReferralLink = &AddLabel(engine, "ReferralLinkText", &page, "", 30, kTop, {0, -515}, {960, 90});
  invite._ReferralLink->breakLongWords = true;
  invite._TelegramShare = &AddButton(engine, "InviteShareButton", &page, "button", "SHARE", kTop, {-300, -620}, {280, 100});
  invite._DeviceShare = &AddButton(engine, "InviteDeviceShareButton", &page, "button", "SEND", kTop, {0, -620}, {280, 100});
  invite._Copy = &AddButton(engine, "InviteCopyButton", &page, "button", "COPY", kTop, {300, -620}, {280, 100});
  // These three get the standard feel, click included, unlike the ActionButton ones. No listeners
  // are added to them here; the controller holds the buttons.
  for (const Handle<Button>& link : {invite._TelegramShare, invite._DeviceShare, invite._Copy}) AddFeel(*link.Get());
  invite._Copied = &Hidden(AddLabel(engine, "LinkCopied", &page, "LINK COPIED!", 30, kTop, {300, -695}, {280, 40}).GetGameObject());
  // The order counts: the tier's colour is at index 0, the referral box's at index 1.
  invite._Cols = {kActiveTier, kActiveReferral};
  Handle<InviteObjSetup> owner(&setup);
  ActionButton(engine, page, "FriendsButton", "MY FRIENDS", {0, -770}, {440, 90}, [owner] {
    if (owner) owner->ShowReferrals(true);
  });
  Tiers(engine, page, invite);
  return page;
}

// A messenger handle of up to 33 characters reads on one line; one of the
// widest letters takes two, both inside the row's frame (clear of its line
// and its rounded ends) between the rank and the tick.
constexpr Vector2 kReferralRow{880, 120};
// The box runs from 130 to 770 in the 880-wide row. The rank ends at 120 and the tick begins at
// 775, so widening the box by more than 5 units would push it under the tick.
constexpr Vector2 kHandleBox{640, 96};
constexpr float kHandleSize = 30;

// Returns a recipe, not a row: the function builds the parts of a row object it is given. It
// captures nothing, so it takes the engine from that row.
ObjectTemplate ReferralRow() {
  return {"ReferralRow", [](GameObject& row) {
            Engine& engine = row.GetEngine();
            // Elements made by Node come with a RectTransform; this row object has to be given one
            // before it can be sized.
            auto* rect = row.AddComponent<RectTransform>();
            rect->SetSizeDelta(kReferralRow);
            AddImage(row, "panel");
            auto* panel = row.AddComponent<ReferralPanel>();
            panel->_Rank = &AddLabel(engine, "Rank", &row, "", 44, {0, 0.5f}, {70, 0}, {100, 80});
            panel->_Name = &AddLabel(engine, "Name", &row, "", kHandleSize, {0, 0.5f}, {130 + kHandleBox.x / 2, 0},
                                     kHandleBox, Alignment::MiddleLeft);
            // A handle without spaces offers no place to wrap, so it has to break inside the word
            // to use its second line.
            panel->_Name->breakLongWords = true;
            // Clock and tick share one spot at the row's right end, so they overlap if both are
            // showing.
            GameObject& clock = Node(engine, "Clock", &row, {1, 0.5f}, {-70, 0}, {70, 70});
            AddImage(clock, "icon_energy");
            panel->_Clock = &clock;
            GameObject& tick = Node(engine, "Tick", &row, {1, 0.5f}, {-70, 0}, {70, 70});
            AddImage(tick, "icon_check");
            panel->_Tick = &tick;
          }};
}

// The friends' rows, scrolled in the room between the counter and the back button.
GameObject& FriendsScroll(Engine& engine, GameObject& page) {
  // Centred at -920 and 840 high, the scroll area reaches from -500 to -1340, between the
  // counter's end at -470 and the back button's top at -1440.
  GameObject& content =
      VerticalScroll(engine, Node(engine, "ReferralScroll", &page, kTop, {0, -920}, {900, 840}), "ReferralList");
  auto* layout = content.AddComponent<VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->childForceExpandHeight = false;
  layout->childForceExpandWidth = false;
  layout->childAlignment = Alignment::UpperCenter;
  return content;
}

GameObject& ReferralsPage(Engine& engine, GameObject& screen, InviteObjSetup& setup) {
  GameObject& page = Hidden(Fill(engine, "ReferralsPage", &screen));
  AddLabel(engine, "Title", &page, "MY FRIENDS", 72, kTop, {0, -300}, {900, 110});
  auto* list = page.AddComponent<ReferralsUI>();
  list->_Counter = &AddLabel(engine, "ReferralCounter", &page, "0", 56, kTop, {0, -425}, {900, 90});
  list->_Content = &FriendsScroll(engine, page);
  // No friend rows are made here; the list gets the template and the container for them.
  list->_Panel = ReferralRow();
  Handle<InviteObjSetup> owner(&setup);
  ActionButton(engine, page, "FriendsCloseButton", "BACK", {0, -1500}, {360, 120}, [owner] {
    if (owner) owner->ShowReferrals(false);
  });
  return page;
}

GameObject& Tutorial(Engine& engine, GameObject& host, InviteObjSetup& setup) {
  GameObject& card = Dialog(engine, "InviteTutorial", &host, {900, 1100});
  AddLabel(engine, "Title", &card, "INVITE & EARN", 72, kTop, {0, -110}, {800, 120});
  AddLabel(engine, "Text", &card,
           "SHARE YOUR LINK WITH FRIENDS.\nEVERY TIER OF FRIENDS WHO JOIN\nMULTIPLIES YOUR IDLE FEATHERS,\nUP TO 25X.",
           44, kCentre, {0, 40}, {820, 520});
  Handle<InviteObjSetup> owner(&setup);
  Button& close = AddButton(engine, "InviteTutorialCloseButton", &card, "button", "GOT IT", {0.5f, 0}, {0, 140}, {440, 150});
  AddFeel(close, {.click = false});  // the tutorial's close plays the click
  close.onClick.AddListener([owner] {
    if (owner) owner->CloseTutorial();
  });
  // Dialog gives back the card, whose parent is the whole dialog. Hiding that parent switches the
  // card off along with it.
  return Hidden(*card.GetParent());
}

}  // namespace

void BuildInviteScreen(Engine& engine, GameObject& home, GameObject& uiParent) {
  GameObject& screen = Hidden(Fill(engine, "InviteScreen", &home));
  auto* setup = screen.AddComponent<InviteObjSetup>();
  // The controller goes beside the interface root, or under it when the root has no parent. Inside
  // the invite screen it would stay inactive for as long as that screen is hidden.
  GameObject* awake = uiParent.GetParent() ? uiParent.GetParent() : &uiParent;
  // Wired while switched off, so it wakes with its buttons in place.
  GameObject& holder = Hidden(*engine.CreateObject("InviteController", awake));
  auto* invite = holder.AddComponent<InviteController>();
  setup->_Invite = &InvitePage(engine, screen, *invite, *setup);
  setup->_Referrals = &ReferralsPage(engine, screen, *setup);
  holder.SetActive(true);
}

// Builds nothing when no home is registered or the home holds no InviteObjSetup.
void BuildInviteTutorial(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject* home = ui._Home.Get();
  // The search has to include inactive objects, because the home and the invite screen both start
  // hidden.
  InviteObjSetup* setup = home ? home->GetComponentInChildren<InviteObjSetup>(true) : nullptr;
  // The dialog hangs under uiParent and not under the home, so hiding the home does not hide it.
  if (setup) setup->_Tut = &Tutorial(engine, uiParent, *setup);
}

}  // namespace tuvari::InterfaceParts
