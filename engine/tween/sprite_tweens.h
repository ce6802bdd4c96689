#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace tuvari::Tweens {

// The renderer's colour (alpha included); targets and is linked to the renderer.
Tween Tint(SpriteRenderer& renderer, Color to, float duration);
// The renderer's alpha only; the colour channels are read afresh at each step.
Tween Fade(SpriteRenderer& renderer, float alpha, float duration);
// A named float of a material ("_ShineLocation"); targets the material. Link it
// to the component that shows the material.
Tween MaterialFloat(const MaterialRef& material, std::string property, float to, float duration);

}  // namespace tuvari::Tweens
