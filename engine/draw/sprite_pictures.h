#pragma once
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite.h"

namespace tuvari {

// The pixels drawn for a sprite: its real image when it has one, else its
// placeholder with the label letter (when it is not a digit) written on it in
// the interface font. Placeholders are painted once per process and kept
// (main thread only); null sprite gives an empty picture.
const PixelImage& SpritePicture(const SpriteRef& sprite);

// Writes a short label centred on a picture in bold white with a dark shadow.
void WriteLabel(PixelImage& picture, const std::string& label);

}  // namespace tuvari
