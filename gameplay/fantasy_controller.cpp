/*
 * Awake picks one skin index and GetPipe looks it up in both lists; pipes ask for it in their own
 * Start, so late ones still match.
 */
#include "gameplay/fantasy_controller.h"

#include "engine/platform/random.h"
#include "gameplay/original_pipes.h"

namespace tuvari {
namespace {

// An index past the end gives an empty sprite, not an out-of-bounds read.
SpriteRef At(const std::vector<SpriteRef>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void FantasyController::Awake() { pipes = Random::Range(0, 3); }

std::array<SpriteRef, 2> FantasyController::GetPipe() const { return {At(_TopPipes, pipes), At(_BottomPipes, pipes)}; }

void FantasyPipe::Start() {
  FantasyController* controller = _Controller.Get();
  Original::Pipes* pair = GetComponent<Original::Pipes>();
  if (controller && pair) pair->SetSprite(controller->GetPipe());
}

}  // namespace tuvari
