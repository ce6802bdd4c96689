#pragma once
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/draw/offscreen_capture.h"
#include "engine/render/camera.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari::test {

// A 200x400 screen under a main camera at the origin showing 10 units of
// height: 40 pixels per unit, world (0, 0) at pixel (100, 200) from the top left.
class DrawScene {
 public:
  static constexpr int kWidth = 200, kHeight = 400;
  static constexpr float kPixelsPerUnit = 40;
  static constexpr Color kSky{0, 0, 1, 1};

  DrawScene() {
    engine.SetScreenSize(kWidth, kHeight);
    GameObject* eye = engine.CreateObject("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    eye->GetTransform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(5);
    camera->SetBackgroundColor(kSky);
  }

  // A one-unit square sprite whose left half is `left` and right half `right`
  // (real pixels, so no placeholder rim), pivot in the middle.
  static SpriteRef TwoColourSprite(Color left, Color right, float width = 100, float height = 100) {
    auto image = std::make_shared<PixelImage>();
    image->width = static_cast<int>(width);
    image->height = static_cast<int>(height);
    for (int y = 0; y < image->height; ++y)
      for (int x = 0; x < image->width; ++x) {
        const Color c = x < image->width / 2 ? left : right;
        for (float v : {c.r, c.g, c.b, c.a}) image->rgba.push_back(static_cast<std::uint8_t>(v * 255));
      }
    Sprite s;
    s.name = "two_colour";
    s.rect = {0, 0, width, height};
    s.image = image;
    return std::make_shared<const Sprite>(s);
  }

  SpriteRenderer* Add(const SpriteRef& sprite, Vector3 at, int order = 0) {
    GameObject* o = engine.CreateObject("Sprite");
    o->GetTransform().SetPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>(sprite);
    r->SetSortingOrder(order);
    return r;
  }

  PixelImage Draw() {
    engine.StepFrames(1);
    return RenderOffscreen(engine);
  }

  // The pixel (from the top left) showing a world point.
  static void PixelOf(Vector2 world, int& x, int& y) {
    x = static_cast<int>(kWidth / 2 + world.x * kPixelsPerUnit);
    y = static_cast<int>(kHeight / 2 - world.y * kPixelsPerUnit);
  }

  Engine engine;
  Camera* camera = nullptr;
};

// Colours equal to within 2/255 a channel.
inline bool Near(Color a, Color b, float tolerance = 2.5f / 255) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace tuvari::test
