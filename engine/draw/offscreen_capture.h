#pragma once
#include <string>

#include "engine/render/placeholder_art.h"

namespace tuvari {

class Engine;

// Draws the engine's current frame into an off-screen surface with the
// window's drawing code (SDL's software renderer; no display needed), at the
// engine's screen size. Rows top to bottom.
PixelImage RenderOffscreen(Engine& engine);

// Writes a picture as a PNG file, through a temporary renamed over it: the
// file is either whole or left as it was. False (and an error logged) on failure.
bool WritePng(const PixelImage& picture, const std::string& path);
// Reads a PNG (or any image SDL_image knows) into a picture; empty on failure.
PixelImage ReadImage(const std::string& path);

// RenderOffscreen, then WritePng.
bool CaptureToPng(Engine& engine, const std::string& path);

}  // namespace tuvari
