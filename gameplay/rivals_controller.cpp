/*
 * Runs a Rivals race. SetupAI fills the shared state (allAI, _Spawner, aiSorting) and has to come
 * before Setup, which switches that bus on, starts the pipe course and schedules one delayed
 * release per bird. The course adds each placed pipe to the birds then listed in allAI, so the
 * list must be complete by that time. GameController's death and stop events both end in StopGame,
 * while KillAi is reached through a function stored in RoundHooks.
 */
#include "gameplay/rivals_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/platform/random.h"
#include "engine/tween/tweens.h"
#include "foundation/sprite_animation.h"
#include "gameplay/ai.h"
#include "gameplay/ai_continue.h"
#include "gameplay/bus_movement.h"
#include "gameplay/game_controller.h"
#include "gameplay/rivals_pipe_spawner.h"
#include "gameplay/rivals_player.h"
#include "gameplay/round_hooks.h"
#include "gameplay/score_controller.h"
#include "player/app.h"

namespace tuvari {
namespace {

// count x share in single precision, rounded to the nearest whole number, ties to even.
int ShareOf(int count, float share) {
  // Ties go to the even number: 80 x 0.28125 is 22.5 and gives 22, its counterpart 80 x 0.71875 is
  // 57.5 and gives 58, so the two shares still fill 80 places.
  const float product = static_cast<float>(count) * share;
  return static_cast<int>(std::nearbyint(product));
}

}  // namespace

Handle<RivalsController> RivalsController::inst;

void RivalsController::Awake() {
  inst = this;
  GameController::OnPlay.Add(this, &RivalsController::DoPlay);
  GameController::OnStop.Add(this, &RivalsController::StopGame);
  GameController::OnDeath.Add(this, &RivalsController::OnPlayerDeath);
  // The hook looks inst up at each call instead of capturing this, so it does nothing once the
  // handle no longer resolves.
  RoundHooks::rivalsKillAi = [] {
    if (RivalsController* race = inst.Get()) race->KillAi();
  };
  App::SetScreenDetails();
}

// If another controller has taken inst in its own Awake, the knock-out hook is left in place for
// it.
void RivalsController::OnDestroy() {
  GameController::OnPlay.Remove(this, &RivalsController::DoPlay);
  GameController::OnStop.Remove(this, &RivalsController::StopGame);
  GameController::OnDeath.Remove(this, &RivalsController::OnPlayerDeath);
  // Without a race the score draws no knock-out chance.
  if (!inst || inst.Get() == this) RoundHooks::rivalsKillAi = nullptr;
}

void RivalsController::OnPlayerDeath(Enums::DeathType) { StopGame(); }

// The order matters: the player and the birds become children of the bus that MakeBus stores in
// _Spawner, and MakeBirds appends to allAI, which must be empty by then.
void RivalsController::SetupAI() {
  MakeSkin();
  MakeBus();
  SeatPlayer();
  allAI.clear();
  aiSorting = kFirstBirdSorting;
  MakeBirds();
}

void RivalsController::MakeSkin() {
  GameObject* player = _Player.Get();
  if (!player || _Players.empty()) return;
  const int a = Random::Range(0, static_cast<int>(_Players.size()));
  GameObject* skin = GetEngine().Instantiate(_Players[static_cast<size_t>(a)], player);
  // The skin is the bird's first child: leaving the bus sorts it by that place.
  skin->GetTransform().SetAsFirstSibling();
  // A skin without an entry in localPos keeps the local place it was created with.
  if (static_cast<size_t>(a) < localPos.size()) skin->GetTransform().SetLocalPosition(localPos[static_cast<size_t>(a)]);
  if (auto* bird = player->GetComponent<Rivals::Player>())
    bird->_FlyAnimation = skin->GetComponentInChildren<SpriteAnimation>(true);
  skin->SetActive(true);
}

void RivalsController::MakeBus() {
  if (!bus) return;
  GameObject* made = GetEngine().Instantiate(bus, kBusStart);
  made->GetTransform().SetParent(&GetTransform(), true);
  // Stays off while the player and the birds are put aboard; Setup switches it on.
  made->SetActive(false);
  _Spawner = made;
}

void RivalsController::SeatPlayer() {
  GameObject* made = _Spawner.Get();
  auto* player = GetEngine().FindObjectOfType<Rivals::Player>(true);
  if (!made || !player) return;
  player->GetTransform().SetParent(&made->GetTransform(), true);
  // Rivals::Player has a whale flag of its own for the point where it may leave, so a change of
  // bus variant has to set both.
  player->GetTransform().SetLocalPosition(whale ? kWhaleSeat : kBusSeat);
}

void RivalsController::MakeBirds() {
  GameObject* made = _Spawner.Get();
  if (!made || _AI.empty()) return;
  // With r = 0.3 the field gets 24 strong and 56 weak birds. The shares add up to 1, so ordinary
  // birds appear only if rounding leaves a gap.
  const float r = Random::Range(0.0f, kMaxShareOfStrongBirds);
  const std::vector<float> forces = PrepareJumpForces(kBirdCount, r, 1 - r);
  for (int i = 0; i < kBirdCount; ++i) {
    const int kind = Random::Range(0, static_cast<int>(_AI.size()));
    GameObject* bird = GetEngine().Instantiate(_AI[static_cast<size_t>(kind)], made);
    bird->GetTransform().SetLocalPosition({Random::Range(kBirdMinX, kBirdMaxX), kBirdY, 0});
    bird->SetActive(true);
    AI* ai = bird->GetComponent<AI>();
    // A bird without an AI stays on the bus but is missing from allAI, so it gets no release, pipe
    // targets or knock-out.
    if (!ai) continue;
    if (!forces.empty()) ai->_AIJumpForce = forces[static_cast<size_t>(i) % forces.size()];
    allAI.emplace_back(ai);
  }
}

std::vector<float> RivalsController::PrepareJumpForces(int count, float maxJumpProportion,
                                                       float minJumpProportion) const {
  const int nMax = ShareOf(count, maxJumpProportion);
  const int nMin = ShareOf(count, minJumpProportion);
  std::vector<float> forces(static_cast<size_t>(std::max(nMax, 0)), _AIMaxJump);
  for (int i = 0; i < nMin; ++i) forces.push_back(_AIMinJump + Random::Range(0.0f, 0.01f));
  // Fills what the two shares leave over; shares that together exceed count make the list longer
  // than count.
  for (int i = nMax + nMin; i < count; ++i) forces.push_back(_AINormalJump);
  const int length = static_cast<int>(forces.size());
  // Each place swaps with a random one from itself to the end, so the strong birds are not all
  // among the first created.
  for (int index = 0; index < length; ++index)
    std::swap(forces[static_cast<size_t>(index)], forces[static_cast<size_t>(Random::Range(index, length))]);
  return forces;
}

void RivalsController::Setup() {
  for (const Handle<GameObject>& spawner : spawners)
    if (GameObject* object = spawner.Get()) object->SetActive(true);
  if (GameObject* made = _Spawner.Get()) made->SetActive(true);
  RoundHooks::OpenGameplay(true);
  RoundHooks::ShowFlapHint(true);  // until the bird leaves the bus
  if (auto* course = GetEngine().FindObjectOfType<Rivals::PipeSpawner>(true)) StartCoroutine(course->SpawnInit());
  ReleaseBirds();
  Tweens::DelayedCall(kScoreResetDelay, [] {
    if (ScoreController* score = ScoreController::Instance()) score->SetScore(0);
  }).SetLink(*this);
  if (BusMovement* moving = GetBus()) moving->StartIn();
}

void RivalsController::ReleaseBirds() {
  // With 80 birds the step is 2.25 / 80 = 0.028125 s: the first leaves at 0, the last at about
  // 2.22 s. An empty list never reaches the division.
  const float n = static_cast<float>(allAI.size());
  for (size_t i = 0; i < allAI.size(); ++i) {
    // Real time; a bird destroyed on the bus before its turn is skipped.
    Handle<AI> bird = allAI[i];
    Tweens::DelayedCall(kReleaseSpan / n * static_cast<float>(i), [bird] {
      AI* ai = bird.Get();
      if (!ai) return;
      ai->GetGameObject().SetActive(true);
      ai->Play();
    }).SetLink(*this);
  }
}

// Prefers this race's own bus and searches the scene only when that one is gone or has no
// BusMovement.
BusMovement* RivalsController::GetBus() const {
  if (GameObject* made = _Spawner.Get())
    if (auto* moving = made->GetComponent<BusMovement>()) return moving;
  return GetEngine().FindObjectOfType<BusMovement>(true);
}

// Creation order decides who goes. A bird counts as present as long as its handle resolves.
void RivalsController::KillAi() {
  for (const Handle<AI>& bird : allAI)
    if (AI* present = bird.Get()) {
      present->DoDeath();
      return;
    }
}

// Can run on both a death and a stop in one round; GetOrAddComponent keeps a bird from getting a
// second AIContinue.
void RivalsController::StopGame() {
  for (const Handle<AI>& bird : allAI)
    if (AI* present = bird.Get()) present->GetGameObject().GetOrAddComponent<AIContinue>();
}

void RivalsController::DoPlay() {
  Tweens::DelayedCall(kStopDelay, [] {
    if (GameController* controller = GameController::inst.Get()) controller->StopGamePlaying();
  }).SetLink(*this);
  if (_CharactersUI)
    if (GameObject* shown = GetEngine().Instantiate(_CharactersUI)) shown->SetActive(true);
}

void RivalsController::PlayGame() {
  if (GameObject* panel = _AIPanel.Get()) panel->SetActive(true);
}

}  // namespace tuvari
