/*
 * Builds a whole scene in code, with no data file for its layout. RegisterDemoScene hands the
 * engine a callback under the name "Demo"; when it runs, it creates the logging object, then the
 * world, then the interface. Small helpers create, place and configure one object each and return
 * the part that callers go on to adjust. Apart from the greeter's log lines and the button, the
 * moving part is DemoBob, which animates the bird each frame.
 */
#include "app/demo_scene.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tuvari {
namespace {

// Each hook only writes a log line, so the log shows which lifecycle events reach a component and
// in what order.
class DemoGreeter : public Component {
 protected:
  void Start() override { Log::Info("Demo scene started"); }
  void OnApplicationFocus(bool hasFocus) override { Log::Info(hasFocus ? "Focus gained" : "Focus lost"); }
  void OnApplicationPause(bool paused) override { Log::Info(paused ? "Paused" : "Resumed"); }
  void OnApplicationQuit() override { Log::Info("Quit"); }
};

// Bobs its object up and down and tilts it with the motion, like a bird at rest.
class DemoBob : public Component {
 protected:
  // Taken once, after BuildWorld has placed the bird. Update adds its offset to this fixed point
  // and not to the current position, so the motion cannot drift.
  void Start() override { home_ = GetTransform().GetLocalPosition(); }
  void Update() override {
    const float t = static_cast<float>(Time::GameTime());
    // The sine swings 0.4 units to either side of home_ and repeats about every 2.1 seconds (2 pi
    // / 3).
    GetTransform().SetLocalPosition(home_ + Vector3{0, 0.4f * std::sin(t * 3), 0});
    // The cosine follows the speed of the bob: at t = 0 the bird passes home going up with tilt
    // 12, at the top (t * 3 = pi / 2) the tilt is 0, and on the way down it reaches -12.
    GetTransform().SetLocalEulerAngles({0, 0, 12 * std::cos(t * 3)});
  }

 private:
  Vector3 home_;
};

// The position is local to the parent when one is given. The renderer is returned so that callers
// can chain a scale or change the draw mode.
SpriteRenderer* Place(Engine& e, const char* name, const char* sprite, Vector3 at, int order, GameObject* parent = nullptr) {
  GameObject* o = e.CreateObject(name, parent);
  o->GetTransform().SetLocalPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->SetSpriteByName(sprite);
  r->SetSortingOrder(order);
  return r;
}

void BuildWorld(Engine& e) {
  GameObject* camera = e.CreateObject("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->GetTransform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>()->SetOrthographicSize(10);

  // All sprites lie at z 0, so their layering rests on the sorting order: clouds at -10, the
  // streak at -5, pipes and items from 1 to 3, the ground at 5 and the bird's parts from 10 to 12.
  Place(e, "Cloud", "cloud", {-2.5f, 6.5f, 0}, -10);
  Place(e, "Cloud Small", "cloud", {-0.5f, 3.6f, 0}, -10)->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
  Place(e, "Streak", "wind_streak", {-3.5f, 2.2f, 0}, -5);
  Place(e, "Pipe Top", "pipe_top", {3.2f, 3.0f, 0}, 1);
  Place(e, "Pipe Bottom", "pipe_bottom", {3.2f, -3.2f, 0}, 1);
  Place(e, "Feather", "feather", {3.2f, -0.1f, 0}, 2);
  Place(e, "Gem", "gem", {-3.6f, -4.6f, 0}, 2);
  Place(e, "Egg", "egg", {0.6f, -6.2f, 0}, 3)->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  SpriteRenderer* ground = Place(e, "Ground", "ground", {0, -8.4f, 0}, 5);
  // Tiled mode makes the size below an area to fill with repeats of the sprite, where a scale
  // would stretch it.
  ground->SetDrawMode(SpriteDrawMode::Tiled);
  ground->SetSize({14, 3.2f});

  // The parent has no sprite of its own. It carries DemoBob, so body, wing and helmet move and
  // tilt as one, keeping their offsets from it.
  GameObject* bird = e.CreateObject("Bird");
  bird->GetTransform().SetLocalPosition({-1.5f, 0.5f, 0});
  bird->AddComponent<DemoBob>();
  Place(e, "Body", "bird", {0, 0, 0}, 10, bird);
  Place(e, "Wing", "bird_wing_1", {-0.25f, -0.1f, 0}, 11, bird);
  Place(e, "Helmet", "helmet", {-0.15f, 0.62f, 0}, 12, bird)->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
}

// An element anchored at a point of its parent (fractions), centred there.
RectTransform& Anchored(Engine& e, const char* name, GameObject* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
  GameObject& o = CreateUiObject(e, name, parent);
  auto* rect = o.GetComponent<RectTransform>();
  // Both anchors are the same point, so the element does not stretch with its parent and the size
  // delta is its full size. The title, anchored at the top middle with offset -130 and height 120,
  // spans 70 to 190 units below the top edge.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return *rect;
}

Text& Label(Engine& e, const char* name, GameObject* parent, Vector2 anchor, Vector2 offset, Vector2 size,
            std::string text, float fontSize) {
  auto* label = Anchored(e, name, parent, anchor, offset, size).GetGameObject().AddComponent<Text>();
  label->SetText(std::move(text));
  label->fontSize = fontSize;
  label->alignment = Alignment::MiddleCenter;
  // Text lets the pointer through, so the "PLAY" label does not take clicks meant for the button
  // beneath it.
  label->raycastTarget = false;
  return *label;
}

void BuildInterface(Engine& e) {
  GameObject* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  // The sizes and offsets below are in units of the reference resolution, with width and height
  // weighted equally. A 540 x 960 screen halves them.
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;

  Label(e, "Title", canvas, {0.5f, 1}, {0, -130}, {1000, 120}, "TUVARI BIRD", 96).SetColor({1, 1, 1, 1});
  Label(e, "Feathers", canvas, {0.5f, 1}, {0, -240}, {1000, 80},
        "<color=#FFE14D>12</color> <size=120%><sprite=0></size>  3 <sprite=1>", 56);

  auto& bar = Anchored(e, "Energy", canvas, {0.5f, 1}, {0, -330}, {600, 40});
  auto* back = bar.GetGameObject().AddComponent<Image>();
  back->SetColor({0, 0, 0, 0.35f});
  auto* fill = Anchored(e, "Fill", &bar.GetGameObject(), {0.5f, 0.5f}, {0, 0}, {600, 40}).GetGameObject().AddComponent<Image>();
  fill->SetSpriteByName("slider_fill");
  // The fill is as large as its bar; the fill amount, which needs this type, shows the level.
  fill->type = Image::Type::Filled;
  fill->SetFillAmount(0.65f);

  auto& play = Anchored(e, "PlayButton", canvas, {0.5f, 0}, {0, 560}, {520, 200});
  auto* image = play.GetGameObject().AddComponent<Image>();
  image->SetSpriteByName("button");
  image->type = Image::Type::Sliced;
  play.GetGameObject().AddComponent<Button>()->onClick.AddListener([] { Log::Info("Play pressed"); });
  Label(e, "Label", &play.GetGameObject(), {0.5f, 0.5f}, {30, 0}, {400, 160}, "PLAY", 80);
}

}  // namespace

void RegisterDemoScene(Engine& engine) {
  // The callback captures nothing and gets the engine as its argument, so it can run after this
  // function has returned.
  engine.Scenes().AddToBuild("Demo", [](Engine& e) {
    e.CreateObject("Greeter")->AddComponent<DemoGreeter>();
    BuildWorld(e);
    BuildInterface(e);
  });
}

}  // namespace tuvari
