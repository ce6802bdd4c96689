#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/copy_active.h"
#include "meta/map_bird_helmet_display.h"
#include "meta/map_controller.h"
#include "meta/quest_map.h"
#include "meta/quest_world_ui.h"
#include "player/enums.h"
#include "player/game_constants.h"
#include "scenes/button_feel.h"
#include "scenes/interface_quest_nest.h"
#include "scenes/scene_theme.h"
#include "scenes/ui_kit.h"

namespace tuvari {
namespace InterfaceParts {
namespace {

using namespace UiKit;

constexpr Vector2 kPageAnchor{0.5f, 0};
// The map scrolls a world's page to (page - 1) / (pages - 1) - 0.1 of its
// range. The content is the viewport's height plus five pages, so a step of
// that range is one page and the offset half a page: the current world's page
// stands whole above the upper half of the page below, as long as the viewport
// is one and a half pages tall (960 units; 1160 on a 9:16 phone).
constexpr float kPageHeight = 640;
constexpr float kPageWidth = 1080;
constexpr int kPages = Enums::ThemeCount + 1;  // the five worlds and the finale
constexpr Vector2 kLevelSize{160, 160};
constexpr Vector2 kTickOffset{0, 105};  // where the bird stands, above the button
// A zigzag across each page, level 1 on the left, under the page's title.
constexpr std::array<Vector2, GameConstants::QuestModeProgressionControl::WorldLevelCount> kLevelSpots = {
    Vector2{-380, 130}, Vector2{-190, 320}, Vector2{0, 130}, Vector2{190, 320}, Vector2{380, 130}};

Button& LevelButton(Engine& engine, GameObject& page, Enums::Theme world, int level) {
  const std::string name = std::string(NameOf(world)) + "Level" + std::to_string(level);
  Button& button = AddButton(engine, name, &page, "button", "", kPageAnchor, kLevelSpots[static_cast<size_t>(level - 1)],
                             kLevelSize);
  AddFeel(button, {.click = false});  // the page's selection plays the click
  GameObject& object = button.GetGameObject();
  auto* state = object.AddComponent<ButtonStateController>();
  state->levelNumber = level;
  state->normal = SpriteLibrary::Get("button");
  state->current = SpriteLibrary::Get("button_on");
  state->buttonImage = object.GetComponent<Image>();
  state->levelButton = &button;
  Text& label = AddLabel(engine, "LevelText", &object, std::to_string(level), 72, kCentre, {0, 0}, kLevelSize);
  label.SetColor(Color::White());
  state->levelText = &label;
  GameObject& tick = Node(engine, "Tick", &object, kCentre, kTickOffset, {70, 70});
  AddImage(tick, "icon_check");
  state->tick = &Hidden(tick);
  Handle<ButtonStateController> self(state);
  button.onClick.AddListener([self] {
    if (self) self->OnButtonClicked();
  });
  return button;
}

MapController& WorldPage(Engine& engine, GameObject& content, Enums::Theme world, Button& play, Text& playText) {
  const int index = static_cast<int>(world);
  GameObject& page = Node(engine, std::string(NameOf(world)) + "Page", &content, kPageAnchor,
                          {0, kPageHeight * (static_cast<float>(index) + 0.5f)}, {kPageWidth, kPageHeight});
  const std::optional<SceneTheme> theme = SceneTheme::Of(NameOf(world));
  const Color sky = theme ? theme->sky : Color::White();
  AddImage(page, "", sky);
  AddLabel(engine, "WorldName", &page, "WORLD " + std::to_string(index + 1) + ": " + QuestWorldUI::ShownName(world), 56,
           {0.5f, 1}, {0, -50}, {900, 80})
      .SetColor(LabelColourOn(sky));
  auto* map = page.AddComponent<MapController>();
  map->mapTheme = world;
  map->playButton = &play;
  map->playButtonText = &playText;
  for (int level = 1; level <= GameConstants::QuestModeProgressionControl::WorldLevelCount; ++level)
    map->mapButtons.push_back(LevelButton(engine, page, world, level).GetGameObject().GetComponent<ButtonStateController>());
  return *map;
}

// The page the map scrolls to once the quest has gone round all five worlds,
// reaching up to the top of the content.
void FinalePage(Engine& engine, GameObject& content) {
  GameObject& page = CreateUiObject(engine, "WorldsFinale", &content);
  auto* rect = page.GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({0, kPageHeight * static_cast<float>(Enums::ThemeCount)});
  rect->SetOffsetMax({0, 0});
  AddImage(page, "", Color{0.98f, 0.85f, 0.45f});
  AddImage(Node(engine, "Trophy", &page, kBottom, {0, 430}, {220, 220}), "trophy");
  AddLabel(engine, "FinaleText", &page, "ALL FIVE WORLDS DONE!\nTHE QUEST STARTS AGAIN, HARDER", 48, kBottom, {0, 160},
           {960, 180});
}

GameObject& MapBird(Engine& engine, GameObject& page) {
  GameObject& bird = Node(engine, "MapBird", &page, kPageAnchor, kLevelSpots[0] + kTickOffset, {130, 100});
  // A picture standing by its level's button: taps go through it to the button.
  AddImage(bird, "bird").raycastTarget = false;
  GameObject& helmet = Node(engine, "Helmet", &bird, kCentre, {0, 45}, {80, 50});
  AddImage(helmet, "helmet").raycastTarget = false;
  bird.AddComponent<MapBirdHelmetDisplay>()->helmet = &Hidden(helmet);
  return bird;
}

ScrollRect& MapScroll(Engine& engine, GameObject& root, GameObject*& content) {
  GameObject& view = Fill(engine, "QuestMapScroll", &root);
  auto* rect = view.GetComponent<RectTransform>();
  rect->SetOffsetMin({0, 540});
  rect->SetOffsetMax({0, -220});
  AddImage(view, "", Color{1, 1, 1, 0.01f});  // takes the drags
  view.AddComponent<RectMask2D>();
  content = &CreateUiObject(engine, "QuestMapContent", &view);
  auto* contentRect = content->GetComponent<RectTransform>();
  contentRect->SetAnchors({0, 0}, {1, 1});
  contentRect->SetPivot({0.5f, 0});
  contentRect->SetSizeDelta({0, kPageHeight * (kPages - 1)});
  contentRect->SetAnchoredPosition({0, 0});
  auto* scroll = view.AddComponent<ScrollRect>();
  scroll->content = contentRect;
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  return *scroll;
}

}  // namespace

void BuildQuestMap(Engine& engine, GameObject& uiParent) {
  GameObject& holder = Fill(engine, "QuestMap", &uiParent);
  auto* map = holder.AddComponent<QuestMap>();
  GameObject& root = Hidden(Fill(engine, "QuestMapRoot", &holder));
  AddImage(root, "", Color{0.55f, 0.8f, 1.0f});
  map->mapParent = &root;

  GameObject* content = nullptr;
  map->scrollRect = &MapScroll(engine, root, content);
  map->totalMaps = kPages;
  AddLabel(engine, "Title", &root, "QUEST MAP", 80, {0.5f, 1}, {0, -110}, {900, 140});
  Button& close = AddButton(engine, "QuestMapCloseButton", &root, "button", "", {1, 1}, {-110, -110}, {140, 140});
  AddImage(Node(engine, "Icon", &close.GetGameObject(), kCentre, {0, 0}, {90, 90}), "icon_close");
  AddFeel(close, {.click = false});  // the map's close plays the click
  Handle<QuestMap> self(map);
  close.onClick.AddListener([self] {
    if (self) self->CloseMap();
  });
  Button& play = AddButton(engine, "QuestPlayButton", &root, "button", "", {0.5f, 0}, {0, 420}, {620, 190});
  AddFeel(play, {.click = false, .guard = ButtonGuard::kSceneLoad});  // the map's play plays the click
  Text& playText = AddLabel(engine, "Label", &play.GetGameObject(), "PLAY LEVEL 1", 64, kCentre, {0, 0}, {620, 190});
  playText.SetColor(Color::White());
  play.onClick.AddListener([self] {
    if (self) self->PlayClicked();
  });

  GameObject* bird = nullptr;
  for (Enums::Theme world : GameConstants::QuestModeProgressionControl::worlds) {
    MapController& page = WorldPage(engine, *content, world, play, playText);
    if (!bird) bird = &MapBird(engine, page.GetGameObject());
    page.bird = bird;
  }
  FinalePage(engine, *content);
}

void AddQuestMapButton(Engine& engine, GameObject& homeScreen) {
  Button& open = AddButton(engine, "QuestMapButton", &homeScreen, "button", "", kCentre, {320, -170}, {140, 140});
  AddImage(Node(engine, "Icon", &open.GetGameObject(), kCentre, {0, 0}, {100, 100}), "icon_map");
  AddFeel(open, {.click = false});  // the map's opening plays the click
  open.onClick.AddListener([] {
    if (QuestMap* map = QuestMap::Instance()) map->ShowMap();
  });
}

}  // namespace InterfaceParts

void AddQuestWorldLabel(Engine& engine, GameObject& canvas) {
  using namespace UiKit;
  GameObject& holder = Fill(engine, "QuestWorldLabel", &canvas);
  auto* label = holder.AddComponent<QuestWorldUI>();
  // The game scenes' canvas is laid out for 540 x 960. The interface's home
  // and helmet buttons are 70 units square, 20 in from the sides, their lower
  // edges 185 below the top: the world stands below the home button, the
  // pipes below the worn-helmet badge under the helmet button.
  // White text on a dark plate reads over the sky and the clouds drifting by.
  // The label hides only its text (a classic round): the plate follows it.
  auto plated = [&](const char* name, Vector2 anchor, Vector2 position, Alignment alignment) -> Text& {
    GameObject& plate = Node(engine, std::string(name) + "Plate", &holder, anchor, position, {192, 72});
    AddImage(plate, "white", Color{0, 0, 0, 0.55f}).raycastTarget = false;
    Text& text = AddLabel(engine, name, &plate, "", 22, {0.5f, 0.5f}, {0, 0}, {180, 64}, alignment);
    text.SetColor(Color::White());
    auto* follow = holder.AddComponent<CopyActive>();
    follow->_ObjCopying = &plate;
    follow->_ToCopy = &text.GetGameObject();
    return text;
  };
  Text& world = plated("WorldDetail", {0, 1}, {110, -227}, Alignment::UpperLeft);
  Text& pipes = plated("LevelPipes", {1, 1}, {-110, -277}, Alignment::UpperRight);
  label->WorldDetail = &world;
  label->LevelPipes = &pipes;
}

}  // namespace tuvari
