#pragma once
#include "engine/core/rect.h"
#include "engine/draw/mesh.h"
#include "engine/ui/image.h"

namespace tuvari {

// Which part stays when a filled image shows `amount` (0..1) of the mesh that
// covers `rect`. Origins:
//   Horizontal  0 left, 1 right          Vertical   0 bottom, 1 top
//   Radial90    the corner: 0 bottom left, 1 top left, 2 top right, 3 bottom right
//   Radial180   the edge:   0 bottom, 1 left, 2 top, 3 right
//   Radial360   the start:  0 bottom, 1 right, 2 top, 3 left
// Radial fills sweep clockwise or counter-clockwise from the origin.
Mesh ApplyFill(const Mesh& mesh, Rect rect, Image::FillMethod method, int origin, bool clockwise, float amount);

}  // namespace tuvari
