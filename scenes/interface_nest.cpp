/*
 * Builds the nest screen, hidden at first: a title, a row of two toggles and two views, one for
 * quest mode and one for classic. The views are made of small helpers that create labels and
 * images and store pointers to them in QuestDataView, QuestGameView and ClassicGameView. Labels
 * for values start empty, so those components are the way to reach them later. NestWindow ties it
 * together: it gets the toggle row and both views, each paired with its game mode.
 */
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/toggle_controller.h"
#include "meta/classic_game_view.h"
#include "meta/nest_window.h"
#include "meta/quest_data_view.h"
#include "meta/quest_game_view.h"
#include "scenes/interface_quest_nest.h"
#include "scenes/toggle_row.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

// The toggles' centres are 420 apart and each is 400 wide, which leaves a gap of 20. Swapping the
// two AddRowToggle calls would swap their child index, and with it the mode they stand for.
ToggleController& Tabs(Engine& engine, GameObject& screen) {
  ToggleController& tabs =
      AddToggleRow(engine, "NestTabs", &screen, kTop, {0, -500}, {840, 140}, kToggleLabel, kSelectedToggleLabel);
  // Children in mode order: quest 0, classic 1.
  AddRowToggle(engine, "QuestToggle", tabs, "QUEST", 52, {-210, 0}, {400, 130});
  AddRowToggle(engine, "ClassicToggle", tabs, "CLASSIC", 52, {210, 0}, {400, 130});
  return tabs;
}

// Both views get the same place and size, so they lie over each other and showing both at once
// would mix their contents.
GameObject& View(Engine& engine, GameObject& screen, const char* name) {
  GameObject& view = Node(engine, name, &screen, kTop, {0, -1080}, {960, 980});
  AddImage(view, "panel", Color{1, 1, 1, 0.85f});
  return view;
}

// The returned component lives on the row object, so the reference is good as long as the row is.
// Both labels start empty; the icon is the one part that is final here.
QuestDataView& QuestRow(Engine& engine, GameObject& view, const char* name, const char* icon, float y) {
  GameObject& row = Node(engine, name, &view, kTop, {0, y}, {880, 180});
  auto* data = row.AddComponent<QuestDataView>();
  Image& image = AddImage(Node(engine, "Icon", &row, {0, 0.5f}, {80, 0}, {110, 110}), icon);
  data->_image = &image;
  // The description from the icon to the middle, the value ("SteamPunk", "X40") right of it.
  data->_desctiption = &AddLabel(engine, "Description", &row, "", 40, {0, 0.5f}, {340, 0}, {360, 120}, Alignment::MiddleLeft);
  data->_value = &AddLabel(engine, "Value", &row, "", 52, {1, 0.5f}, {-180, 0}, {320, 120}, Alignment::MiddleRight);
  return *data;
}

QuestGameView& QuestView(Engine& engine, GameObject& screen) {
  GameObject& object = View(engine, screen, "QuestView");
  auto* view = object.AddComponent<QuestGameView>();
  // The rows are 220 apart and 180 high, which leaves 40 between them. A fifth row at this step
  // would land at -1030, beyond the view's height of 980.
  view->_worldNameView = &QuestRow(engine, object, "WorldNameRow", "icon_map", -150);
  view->_totalPipesView = &QuestRow(engine, object, "TotalPipesRow", "icon_points", -370);
  view->_worldLevelView = &QuestRow(engine, object, "WorldLevelRow", "icon_check", -590);
  view->_worldNumberView = &QuestRow(engine, object, "WorldNumberRow", "icon_nest", -810);
  return *view;
}

// A counter with its caption; the value holds eight digits and its "X".
Text& Stat(Engine& engine, GameObject& view, const char* name, const char* caption, float x) {
  GameObject& box = Node(engine, name, &view, kTop, {x, -470}, {300, 200});
  AddLabel(engine, "Caption", &box, caption, 36, kTop, {0, -40}, {300, 60});
  return AddLabel(engine, "Value", &box, "", 48, {0.5f, 0}, {0, 60}, {300, 100});
}

void Trophies(Engine& engine, GameObject& view, ClassicGameView& classic) {
  GameObject& row = Node(engine, "Trophies", &view, {0.5f, 0}, {0, 190}, {900, 200});
  for (int k = 0; k < ClassicGameView::kTrophyCount; ++k) {
    // The 2.5 centres a row of six: k = 0 gives -375 and k = 5 gives 375, in steps of 150 for
    // holders 140 wide.
    const float x = (static_cast<float>(k) - 2.5f) * 150;
    GameObject& holder = Node(engine, "Trophy" + std::to_string(k), &row, kCentre, {x, 0}, {140, 140});
    Image& image = AddImage(Fill(engine, "Image", &holder), "trophy");
    // Trophy k stands for bit k of RankFlags: the first gets 1, the fourth gets 8. The order of
    // the bits therefore decides the order of the trophies from left to right.
    classic._trophies.push_back(TrophyWrapper{&image, &holder, static_cast<Enums::RankFlags>(1 << k)});
  }
}

ClassicGameView& ClassicView(Engine& engine, GameObject& screen) {
  GameObject& object = View(engine, screen, "ClassicView");
  auto* view = object.AddComponent<ClassicGameView>();
  view->_currentRankImage = &AddImage(Node(engine, "RankBadge", &object, kTop, {-250, -180}, {220, 220}), "trophy");
  view->_currentRankText = &AddLabel(engine, "RankTierText", &object, "", 72, kTop, {150, -150}, {480, 110});
  view->_currentTierText = &AddLabel(engine, "RankDigitText", &object, "", 56, kTop, {150, -250}, {480, 90});
  // The three counters are 310 apart and 300 wide, so a wider box would run into its neighbour.
  view->_bestScoreText = &Stat(engine, object, "BestScore", "BEST SCORE", -310);
  view->_totalDeathsText = &Stat(engine, object, "TotalDeaths", "DEATHS", 0);
  view->_totalPipesText = &Stat(engine, object, "TotalPipes", "PIPES", 310);
  Trophies(engine, object, *view);
  return *view;
}

}  // namespace

void BuildNestScreen(Engine& engine, GameObject& home) {
  // The name is a key as well: the tab table of the navigation and BuildNestShare both find the
  // screen by "NestScreen" below home.
  GameObject& screen = Hidden(Fill(engine, "NestScreen", &home));
  AddLabel(engine, "Title", &screen, "NEST", 72, kTop, {0, -330}, {900, 120});
  auto* window = screen.AddComponent<NestWindow>();
  window->_toggleController = &Tabs(engine, screen);
  // The wrappers are added in the order of the toggles, quest and then classic; keep the two in
  // step.
  window->_wrappers.push_back({&QuestView(engine, screen), TGameMode::Quest});
  window->_wrappers.push_back({&ClassicView(engine, screen), TGameMode::Classic});
}

}  // namespace tuvari::InterfaceParts
