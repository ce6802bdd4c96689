#include "engine/tween/sprite_tweens.h"

#include "engine/tween/tweens.h"

namespace tuvari::Tweens {

Tween Tint(SpriteRenderer& renderer, Color to, float duration) {
  return Property(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, to, duration);
}

Tween Fade(SpriteRenderer& renderer, float alpha, float duration) {
  return Property(renderer, &SpriteRenderer::GetAlpha, &SpriteRenderer::SetAlpha, alpha, duration);
}

Tween MaterialFloat(const MaterialRef& material, std::string property, float to, float duration) {
  if (!material) return {};
  // The tween holds the material: it stays valid for as long as the tween runs.
  MaterialRef m = material;
  return To<float>([m, property] { return m->GetFloat(property); },
                   [m, property](float v) { m->SetFloat(property, v); }, to, duration)
      .SetTarget(material.get());
}

}  // namespace tuvari::Tweens
