/*
 * Lays out one world's level buttons from the quest position and moves the map bird between them.
 * OnEnable runs InitializeMap, which walks mapButtons in order; the level in progress passes
 * through SetLevelAndBird to SetCurrentLevel, which places the bird and starts the scroll. A press
 * goes through OnButtonClicked to MoveBirdToButton, which flies the bird in a coroutine with
 * scrolling off. Pages share the bird and QuestMap's currentSelectedButton, so a page makes the
 * bird its own child before placing it.
 */
#include "meta/map_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/text_format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/service_root.h"
#include "gameplay/game_mode_controller.h"
#include "meta/panel.h"
#include "meta/quest_map.h"
#include "meta/ui_controller.h"
#include "meta/ui_click.h"
#include "player/game_constants.h"

namespace tuvari {
namespace {

using Quest = GameConstants::QuestMode;

// Where an object stands in world space, with an interface element placed first.
Vector3 WorldPoint(GameObject& object) {
  if (auto* rect = object.GetComponent<RectTransform>()) rect->PlaceChain();
  return object.GetTransform().GetPosition();
}

void ShowCurrencies(bool show) {
  if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_Currencies, show);
}

}  // namespace

void MapController::OnEnable() {
  Context* context = Context::Instance.Get();
  if (GameModeController* modes = context ? context->GetGameModeController() : nullptr)
    modes->_lastSelectedGameMode = TGameMode::Quest;
  ShowCurrencies(false);
  InitializeMap();
}

// A move cut short by the page going away still ends with the bird in place
// and the map free to scroll.
void MapController::OnDisable() {
  if (birdMoving_) EndBirdMove();
  ShowCurrencies(true);
}

void MapController::InitializeMap() {
  const int finished = Quest::worldsCompleted;
  const int theme = static_cast<int>(mapTheme);
  for (const Handle<ButtonStateController>& handle : mapButtons) {
    ButtonStateController* button = handle.Get();
    if (!button) continue;
    button->myParent = this;
    // Once all worlds are finished, this page is complete whatever its theme. Before that, with 2
    // worlds finished, themes 0 and 1 are complete, theme 2 is worked out level by level and later
    // ones are locked.
    if (theme < finished || finished >= Enums::ThemeCount) {
      button->SetState(ButtonState::Completed);
      const bool currentLevel = button->levelNumber == static_cast<int>(Quest::currentLevel) + 1;
      if (finished >= Enums::ThemeCount && currentLevel && mapTheme == Quest::currentWorld) {
        SetCurrentLevel(*button);
        button->state = ButtonState::Completed;  // looks current, stays replayable
      }
    } else if (finished < theme) {
      button->SetState(ButtonState::Locked);
    } else {
      SetLevelAndBird(*button);
    }
  }
}

void MapController::SetLevelAndBird(ButtonStateController& button) {
  const auto level = static_cast<Quest::WorldLevels>(button.levelNumber);
  if (Quest::CheckIfLevelCompleted(level, mapTheme)) {
    button.SetState(ButtonState::Completed);
    return;
  }
  // The button before must already have its state, which is why mapButtons has to be in level
  // order. With levels 1 and 2 completed, level 3 becomes current; level 4 then finds Current, not
  // Completed, before it and is locked.
  const auto it = std::find_if(mapButtons.begin(), mapButtons.end(),
                               [&](const Handle<ButtonStateController>& b) { return b.Get() == &button; });
  const ButtonStateController* before = it != mapButtons.end() && it != mapButtons.begin() ? (it - 1)->Get() : nullptr;
  if (button.levelNumber == 1 || (before && before->state == ButtonState::Completed))
    SetCurrentLevel(button);
  else
    button.SetState(ButtonState::Locked);
}

void MapController::SetCurrentLevel(ButtonStateController& button) {
  // Pages count from 1, so world value 2 is page 3. A finished world that leaves the quest back at
  // OG scrolls to page 6 instead of OG's own page.
  const int nextPage = static_cast<int>(Quest::currentWorld) + 1;
  if (GameConstants::worldComplete) {
    // The flag is used up here, so the delayed scroll happens once per finished world.
    GameConstants::worldComplete = false;
    worldIndexToScroll = Quest::currentWorld == Enums::Theme::OG ? kPageAfterLastWorld : nextPage;
    Invoke(kAnimateToMap, kScrollAfterWorldSeconds, [this] { AnimateToMap(); });
  } else {
    worldIndexToScroll = nextPage;
    AnimateToMap();
  }
  // Set before the play text, which is chosen from button.state.
  button.SetState(ButtonState::Current);
  UpdatePlayButtonText(button.levelNumber, button.state);
  if (QuestMap* map = QuestMap::Instance()) map->currentSelectedButton = &button;
  PutBirdOnPage();
  if (GameObject* b = bird.Get(); b && button.tick) b->GetTransform().SetPosition(WorldPoint(*button.tick));
}

void MapController::AnimateToMap() {
  if (QuestMap* map = QuestMap::Instance()) map->AnimateScrollToMap(worldIndexToScroll);
}

void MapController::UpdatePlayButtonText(int levelNumber, ButtonState state) {
  Text* text = playButtonText.Get();
  if (!text) return;
  text->SetText(state == ButtonState::Locked ? std::string("LEVEL LOCKED") : FormatText("PLAY LEVEL {0}", {levelNumber}));
}

void MapController::OnButtonClicked(ButtonStateController& button) {
  PlayUiClick();
  QuestMap* map = QuestMap::Instance();
  if (map) {
    ButtonStateController* previous = map->currentSelectedButton.Get();
    // The old tick comes back before the new one is hidden, so pressing the selected completed
    // level again still leaves its tick hidden.
    if (previous && previous->state == ButtonState::Completed && previous->tick) previous->tick->SetActive(true);
    map->currentSelectedButton = &button;
  }
  if (button.tick) button.tick->SetActive(false);
  PutBirdOnPage();
  MoveBirdToButton(button);
  UpdatePlayButtonText(button.levelNumber, button.state);
}

void MapController::PutBirdOnPage() {
  if (GameObject* b = bird.Get()) b->GetTransform().SetParent(&GetTransform(), true);
}

void MapController::MoveBirdToButton(ButtonStateController& button) {
  GameObject* b = bird.Get();
  if (!b || !button.tick) return;
  // A flight under way is dropped where it is: the new one starts from the bird's present
  // position, and scrolling stays off until that one ends.
  if (birdMoving_) {
    StopCoroutine(birdMove_);
    birdMoving_ = false;
  }
  Transform& t = b->GetTransform();
  const Vector3 target = WorldPoint(*button.tick);
  const Vector3 start = WorldPoint(*b);
  Vector3 scale = t.GetLocalScale();
  if (target.x < start.x) scale.x = -1;
  if (target.x > start.x) scale.x = 1;
  t.SetLocalScale(scale);
  // Flown in the page's own space, so a scroll under way carries the bird along.
  birdTarget_ = GetTransform().InverseTransformPoint(target);
  SetScrollEnabled(false);
  birdMoving_ = true;
  // The bird's local position is in page space because OnButtonClicked has already called
  // PutBirdOnPage; without that, start and target would be measured in different spaces.
  birdMove_ = StartCoroutine(FlyBird(t.GetLocalPosition(), birdTarget_));
}

Routine MapController::FlyBird(Vector3 from, Vector3 to) {
  float elapsed = 0;
  while (elapsed < kBirdMoveSeconds) {
    co_await NextFrame{};
    elapsed += Time::DeltaTime();
    // The bird is halfway after 0.25 s. The minimum keeps a long last frame from carrying it past
    // the target.
    if (GameObject* b = bird.Get())
      b->GetTransform().SetLocalPosition(Vector3::Lerp(from, to, std::min(elapsed / kBirdMoveSeconds, 1.0f)));
  }
  EndBirdMove();
}

// Reached from the end of FlyBird and from OnDisable; birdTarget_ is a field so that the second
// can finish the move without the coroutine.
void MapController::EndBirdMove() {
  birdMoving_ = false;
  if (GameObject* b = bird.Get()) b->GetTransform().SetLocalPosition(birdTarget_);
  SetScrollEnabled(true);
}

void MapController::SetScrollEnabled(bool enabled) {
  QuestMap* map = QuestMap::Instance();
  if (ScrollRect* scroll = map ? map->scrollRect.Get() : nullptr) scroll->SetEnabled(enabled);
}

}  // namespace tuvari
