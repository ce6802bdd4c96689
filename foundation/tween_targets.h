#pragma once
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace tuvari {

// The target as an interface image or text (the graphics the colour and fade
// tweens animate), else null.
Graphic* ImageOrText(Component& target);

}  // namespace tuvari
