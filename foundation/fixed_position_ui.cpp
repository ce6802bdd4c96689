/*
 * Rewriting the world position in the late update undoes movement inherited from parents during
 * the frame.
 */
#include "foundation/fixed_position_ui.h"

#include "engine/core/game_object.h"

namespace tuvari {

void FixedPositionUI::Awake() { position_ = GetTransform().GetPosition(); }

void FixedPositionUI::LateUpdate() { GetTransform().SetPosition(position_); }

}  // namespace tuvari
