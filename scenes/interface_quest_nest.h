#pragma once

namespace tuvari {

class Engine;
class GameObject;
class UIController;

namespace InterfaceParts {
// The quest map over the quest tab: six pages (the five worlds from the
// bottom up, then the finale), the map bird, the play and close buttons.
void BuildQuestMap(Engine& engine, GameObject& uiParent);
// The home screen's button that opens the quest map.
void AddQuestMapButton(Engine& engine, GameObject& homeScreen);
// Tab 0, "NestScreen": the nest window with its quest and classic views.
void BuildNestScreen(Engine& engine, GameObject& home);
// The nest's share area (a screenshot of the nest and a menu of share cards)
// with the capture's flash and preview over the tab bar; after the tab bar is built.
void BuildNestShare(Engine& engine, GameObject& uiParent, UIController& ui);
// Tab 4, "InviteScreen": the invitation page with the referral tiers and the
// friends list (its tutorial comes with BuildInviteTutorial). The tier controller sits beside `uiParent`, on
// the interface root that is awake from the start, so it hears the first user data.
void BuildInviteScreen(Engine& engine, GameObject& home, GameObject& uiParent);
// The invitation tab's first-opening tutorial, a dialog over the tab bar and
// the currency bar, which it dims and keeps from taps; after both are built.
void BuildInviteTutorial(Engine& engine, GameObject& uiParent, UIController& ui);
// The news page on the home tab, opened by its drop-down button.
void BuildNewsPage(Engine& engine, GameObject& homeTab);
}  // namespace InterfaceParts

// The world and level label of a game scene's canvas.
void AddQuestWorldLabel(Engine& engine, GameObject& canvas);

}  // namespace tuvari
