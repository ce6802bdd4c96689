/*
 * Runs the lobby count as a chain of timed steps that ends by enabling the start button. OnEnable
 * prepares the birds and schedules the first LoadPlayers; each call adds players and icons, then
 * books the next through Invoke until c reaches kFullLobby. StartRace clears the tweens, marks the
 * round as playing, sets up the race and removes the lobby.
 */
#include "gameplay/ai_setup.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/game_controller.h"
#include "gameplay/rivals_controller.h"
#include "gameplay/score_controller1.h"

namespace tuvari {

void AISetup::OnEnable() {
  if (auto* race = GetEngine().FindObjectOfType<RivalsController>(true)) race->SetupAI();
  Tweens::DelayedCall(kFirstStepDelay, [this] { LoadPlayers(); }).SetLink(*this);
  SetButtonOn(false);
  // The type is written tuvari::Button because the member Button hides it inside this class.
  if (tuvari::Button* start = Button.Get()) start->onClick.AddListener(this, &AISetup::StartRace);
}

void AISetup::SetButtonOn(bool on) {
  if (tuvari::Button* start = Button.Get()) start->interactable = on;
}

// From 0 the count goes 1, 2, 3, 4, 5, then climbs by 2 or 3 until it passes 25, and by 5 after
// that.
int AISetup::StepAfter(int count) {
  if (count <= 4) return 1;
  if (count <= 25) return Random::Range(2, 4);
  return 5;
}

float AISetup::DelayAt(int count) {
  // The wait shrinks evenly: 0.15 s at 0, 0.075 s at 30 and 0 from 60 on, where min keeps it from
  // going negative.
  return kLongestStep * (1 - std::min(static_cast<float>(count) / kCountForFastSteps, 1.0f));
}

void AISetup::LoadPlayers() {
  // The count reaches 100 in one call and the button opens in the next, which adds nobody.
  if (c >= kFullLobby) {
    if (GameObject* banner = TapToBegin.Get()) banner->SetActive(true);
    SetButtonOn(true);
    CancelInvoke(kCountStep);
    return;
  }
  const int added = StepAfter(c);
  c += added;
  for (int i = 0; i < std::min(added, kMaxIconsPerStep); ++i) AddIcon();
  // The last step can overshoot, for example 98 + 5 = 103, so the count is cut to 100 before it is
  // shown.
  c = std::min(c, kFullLobby);
  if (ScoreController1* counter = ScoreController1::inst.Get()) counter->SetScore(c);
  Invoke(kCountStep, DelayAt(c), [this] { LoadPlayers(); });
}

void AISetup::AddIcon() {
  const int slotIndex = aa;
  // The slot index moves on before the checks, so a missing slot is passed over and the rotation
  // 0, 1, 2, 3, 0 goes on.
  aa = (aa + 1) % 4;
  GameObject* slot = slotIndex < static_cast<int>(contentParent.size()) ? contentParent[slotIndex].Get() : nullptr;
  if (!slot || !birdPrefab || jumpTo.empty()) return;
  GameObject* icon = GetEngine().Instantiate(birdPrefab, slot);
  RectTransform& rect = *icon->GetOrAddComponent<RectTransform>();
  rect.SetAnchoredPosition({0, 0});
  if (slotIndex <= 1) {
    const float z = icon->GetTransform().GetLocalScale().z;
    icon->GetTransform().SetLocalScale({-kMirroredScale, kMirroredScale, z});
  }
  icon->SetActive(true);
  GameObject* spot = jumpTo[static_cast<size_t>(Random::Range(0, static_cast<int>(jumpTo.size())))].Get();
  // The icon changes parent but keeps its place, so the jump to {0, 0} below carries it from the
  // start slot to the landing spot. Without a spot it stays under its slot and jumps there.
  if (spot) icon->GetTransform().SetParent(&spot->GetTransform(), true);
  const float power = Random::Range(kMinJumpPower, kMaxJumpPower);
  Tweens::AnchorJump(rect, {0, 0}, power, 1, kJumpSeconds).SetEase(Ease::Linear);
}

void AISetup::StartRace() {
  // Every running tween stops, the persistent panels' interface tweens included.
  Tweens::KillAll();
  SetButtonOn(false);
  // The flag is written directly: this race never raises OnPlay.
  if (GameController* controller = GameController::inst.Get()) controller->SetIsGamePlaying(true);
  if (auto* race = GetEngine().FindObjectOfType<RivalsController>(true)) race->Setup();
  GetEngine().Destroy(&GetGameObject());
}

}  // namespace tuvari
