#pragma once

namespace tuvari {

class Camera;
class DrawTarget;
class Engine;
class SpriteRenderer;
class SpriteTextures;

// Draws the sprites a camera sees, back to front (DrawList order), clipped to
// the camera's pixel rectangle.
void DrawCameraSprites(DrawTarget& target, SpriteTextures& textures, const Engine& engine, const Camera& camera);

// One sprite renderer through a camera: its transform (rotation, scale,
// parents), draw mode and size, flips, colour and its material's colour and
// texture offset.
void DrawSprite(DrawTarget& target, SpriteTextures& textures, SpriteRenderer& renderer, const Camera& camera);

}  // namespace tuvari
