#pragma once
#include "engine/core/rect.h"
#include "engine/draw/affine2.h"
#include "engine/draw/mesh.h"

namespace tuvari {

// SDL's software renderer (2.26) draws a textured triangle with its corners in
// half pixels and multiplies a corner's whole texel coordinate by the
// triangle's doubled area in those units in 32-bit arithmetic. Past 2^31 the
// product wraps, and the triangle shows texels from elsewhere in the texture,
// or from past its end: a large quad of a large texture (a pipe, a panel's
// stretched middle, a captured screen) tears on a large screen. Flat-coloured
// triangles multiply nothing by their area and are not affected.

// Whether that renderer draws every triangle of the mesh, its positions
// mapped to output pixels by `toOutput`, within half the limit, for a texture
// of the given size in texels.
bool FitsSoftwareTriangles(const Mesh& mesh, const Affine2& toOutput, int textureWidth, int textureHeight);

// The side in output pixels of a square tile whose triangles stay within half
// the limit for texel coordinates up to `largestTexel`.
float SoftwareTileSide(float largestTexel);

// The mesh cut into tiles of the safe side for its largest texel coordinate
// over `output` (what lies outside is dropped), each triangle with corners of
// its own.
Mesh SoftwareTiles(const Mesh& mesh, int textureWidth, int textureHeight, Rect output);

}  // namespace tuvari
