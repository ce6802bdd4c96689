/*
 * Checks the extension helpers that need live scene objects: pivot changes, material and layer
 * setters, the deferred layout refresh and the tweened swing. Each test builds a small object
 * tree, calls one helper and reads the state back from the components. The layout and swing tests
 * depend on frame order and game time, so they step the engine between the call and the checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/linear_layout_group.h"
#include "foundation/extension_methods.h"
#include "tests/foundation/ui_test_canvas.h"

namespace tuvari::test {
namespace {

using namespace ExtensionMethods;

// The angle in (-180, 180].
float Signed(float degrees) {
  // fmod keeps the sign of its input and stays within one turn, so a single correction is enough:
  // 340 becomes -20, and -180 becomes 180.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

// Adds nothing to the canvas fixture; it only gives the pivot tests their own suite name.
class PivotTest : public UiTestCanvas {};

// Both forms move the pivot without moving the rectangle, whatever its scale and turn.
TEST_F(PivotTest, NewPivotsKeepTheRectangleInPlace) {
  struct Case {
    Vector3 scale;
    float turn;
    // Held as an int so that the table can also carry 9, which no preset has.
    int preset;
  };
  const Case cases[] = {
      {{1, 1, 1}, 0, static_cast<int>(PivotPresets::TopRight)},
      {{2, 0.5f, 1}, 0, static_cast<int>(PivotPresets::BottomLeft)},
      {{1.5f, 3, 1}, 90, static_cast<int>(PivotPresets::TopCenter)},
      {{-1, 2, 1}, 30, static_cast<int>(PivotPresets::MiddleRight)},
      {{1, 1, 1}, 45, 9},  // not a preset: (0, 0)
  };
  for (bool local : {false, true}) {
    for (const Case& c : cases) {
      RectTransform& rect = Element("Panel", 200, 100);
      rect.SetAnchoredPosition({30, -40});
      rect.GetTransform().SetLocalScale(c.scale);
      rect.GetTransform().SetLocalEulerAngles({0, 0, c.turn});
      // The corners are taken after position, scale and turn are set, so any later difference
      // comes from the pivot change alone.
      const auto before = rect.GetWorldCorners();
      const auto preset = static_cast<PivotPresets>(c.preset);
      local ? SetPivot2(&rect, preset) : SetPivot(&rect, preset);
      // Without this check a setter that did nothing would pass, since the corners would still
      // match.
      EXPECT_EQ(rect.GetPivot(), GetVector2FromPivot(preset));
      const auto after = rect.GetWorldCorners();
      for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(after[i].x, before[i].x, 1e-3f) << "local " << local << " preset " << c.preset << " corner " << i;
        EXPECT_NEAR(after[i].y, before[i].y, 1e-3f) << "local " << local << " preset " << c.preset << " corner " << i;
      }
      // Each case starts from a fresh panel; scale and turn from the previous case do not carry
      // over.
      engine.Destroy(&rect.GetGameObject());
    }
  }
  // A null rectangle is accepted; the check is simply that the call returns.
  SetPivot2(nullptr, 1, 1);
}

TEST(RenderingSettersTest, MaterialsGoToTheRenderersOnActiveObjects) {
  Engine engine;
  GameObject* root = engine.CreateObject("Root");
  auto* own = root->AddComponent<SpriteRenderer>();
  GameObject* child = engine.CreateObject("Child", root);
  auto* childRenderer = child->AddComponent<SpriteRenderer>();
  auto* grandchildRenderer = engine.CreateObject("Grandchild", child)->AddComponent<SpriteRenderer>();
  GameObject* hidden = engine.CreateObject("Hidden", root);
  auto* hiddenRenderer = hidden->AddComponent<SpriteRenderer>();
  // The object is switched off after its renderer is added, so the renderer exists but
  // SetAllMaterials has to pass over it.
  hidden->SetActive(false);

  auto shine = std::make_shared<Material>("Shine");
  // SetMaterial touches only the given object: neither the parent's renderer nor the grandchild's
  // changes.
  SetMaterial(*child, shine);
  EXPECT_EQ(childRenderer->GetSharedMaterial(), shine);
  EXPECT_EQ(own->GetSharedMaterial(), nullptr);
  EXPECT_EQ(grandchildRenderer->GetSharedMaterial(), nullptr);
  SetMaterial(*engine.CreateObject("Bare"), shine);  // no renderer: nothing happens

  auto grey = std::make_shared<Material>("Grey");
  SetAllMaterials(*root, grey);
  for (SpriteRenderer* r : {own, childRenderer, grandchildRenderer}) EXPECT_EQ(r->GetSharedMaterial(), grey);
  EXPECT_EQ(hiddenRenderer->GetSharedMaterial(), nullptr);
}

TEST(RenderingSettersTest, TheLayerGoesToTheObjectAndItsDirectChildrenOnly) {
  Engine engine;
  GameObject* root = engine.CreateObject("Root");
  GameObject* child = engine.CreateObject("Child", root);
  GameObject* inactiveChild = engine.CreateObject("InactiveChild", root);
  inactiveChild->SetActive(false);
  GameObject* grandchild = engine.CreateObject("Grandchild", child);

  // The name resolves to layer 5. The inactive child is included, unlike with materials, while the
  // grandchild stays on layer 0.
  SetAllLayer(*root, "UI");
  EXPECT_EQ(root->GetLayer(), 5);
  EXPECT_EQ(child->GetLayer(), 5);
  EXPECT_EQ(inactiveChild->GetLayer(), 5);
  EXPECT_EQ(grandchild->GetLayer(), 0);
  SetAllLayer(*root, "Ignore Raycast");
  EXPECT_EQ(root->GetLayer(), 2);
  // An unknown name leaves the layers as the previous call set them, here 2.
  SetAllLayer(*root, "NoSuchLayer");
  EXPECT_EQ(root->GetLayer(), 2);
  EXPECT_EQ(child->GetLayer(), 2);
}

// Starts the layout refresh in its Update and notes the first item's x in its LateUpdate.
class LayoutProbe : public Component {
 public:
  Handle<LayoutGroup> group;
  Handle<RectTransform> item;
  float xAtLateUpdate = 0;

 protected:
  void Update() override {
    // The coroutine is started once: the handle is dropped right after, so Update in later frames
    // finds no group.
    if (group) StartCoroutine(RecalculateLayout(*group));
    group.Reset();
  }
  // LateUpdate follows Update within a frame, so this records the position after the coroutine was
  // started but before the end of the frame. The item is read unconditionally and must be assigned
  // before the first Step.
  void LateUpdate() override { xAtLateUpdate = item->GetAnchoredPosition().x; }
};

// The group lays its children out across at the end of the frame, and leaves the other axis alone.
TEST(RecalculateLayoutTest, AtTheEndOfTheFrameOnlyTheHorizontalLayoutRuns) {
  Engine engine;
  GameObject& row = CreateUiObject(engine, "Row", nullptr);
  row.GetComponent<RectTransform>()->SetSizeDelta({300, 100});
  auto* group = row.AddComponent<HorizontalLayoutGroup>();
  // With expansion on, the spare part of the 300 units would be shared among the items and their
  // distance would no longer be 60.
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  group->spacing = 10;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 3; ++i) {
    RectTransform* item = CreateUiObject(engine, "Item", &row).GetComponent<RectTransform>();
    item->SetSizeDelta({50, 20});
    // The 33 is a marker: a vertical layout pass would overwrite it.
    item->SetAnchoredPosition({0, 33});
    items.push_back(item);
  }
  auto* probe = engine.CreateObject("Probe")->AddComponent<LayoutProbe>();
  probe->group = group;
  probe->item = items[1];
  engine.Step();
  EXPECT_FLOAT_EQ(probe->xAtLateUpdate, 0);  // not yet in the frame it was started
  // One item's width of 50 plus the spacing of 10 gives 60.
  EXPECT_NEAR(items[1]->GetAnchoredPosition().x - items[0]->GetAnchoredPosition().x, 60, 1e-3f);
  EXPECT_NEAR(items[2]->GetAnchoredPosition().x - items[1]->GetAnchoredPosition().x, 60, 1e-3f);
  for (RectTransform* item : items) EXPECT_FLOAT_EQ(item->GetAnchoredPosition().y, 33);

  // A group gone before the end of the frame is left alone.
  probe->StartCoroutine(RecalculateLayout(*group));
  // The coroutine is already waiting when its group is destroyed, and the Step after it must get
  // through the end of the frame without the group.
  engine.Destroy(group);
  engine.Step();
}

// Drives a tween by game time. AngleAt only steps forward, so a test has to ask for times in
// rising order, and its small slack keeps rounding in the accumulated time from costing an extra
// frame.
class GentleRotateTest : public ::testing::Test {
 protected:
  Engine engine;
  // Initialised from the engine, so it must stay declared after it.
  Transform& t = engine.CreateObject("Leaf")->GetTransform();
  // Steps to `seconds` of game time since the start.
  float AngleAt(double seconds) {
    while (engine.GetTime().gameTime + 1e-6 < seconds) engine.Step();
    // An angle of -20 may be read back as 340, hence the folding.
    return Signed(t.GetLocalEulerAngles().z);
  }
};

TEST_F(GentleRotateTest, TheLoopingSwingThenSettlesBackToZeroInHalfTheTime) {
  // Two linear legs of one second run from -20 to 20 and back. The return to 0 then takes half a
  // second, so at 2.25 the angle is halfway, at -10.
  GentleRotateZ(t, 20, 1, 2, LoopType::Yoyo, Ease::Linear);
  // The starting angle is applied by the call itself, before any frame is stepped.
  EXPECT_FLOAT_EQ(Signed(t.GetLocalEulerAngles().z), -20);
  // The swing covers 40 degrees a second, so the tolerance of 1.5 allows for where the frame
  // boundaries fall.
  EXPECT_NEAR(AngleAt(0.5), 0, 1.5f);
  EXPECT_NEAR(AngleAt(1.0), 20, 1.5f);
  EXPECT_NEAR(AngleAt(1.5), 0, 1.5f);
  EXPECT_NEAR(AngleAt(2.0), -20, 1.5f);
  EXPECT_NEAR(AngleAt(2.25), -10, 1.5f);
  // The motion has ended by 2.5, so frame timing no longer matters and the tolerance can be tight.
  EXPECT_NEAR(AngleAt(2.6), 0, 0.01f);
}

TEST_F(GentleRotateTest, TheThreeStepSwing) {
  GentleRotateZ(t, 30, 1);
  // The three steps are 0 to -30 in half a second, -30 to 30 in one second, and 30 to 0 in another
  // half. That puts 0 at the middle of the long step, at 1.0.
  const std::pair<double, float> expected[] = {{0.25, -15}, {0.5, -30}, {1.0, 0}, {1.5, 30}, {1.75, 15}, {2.1, 0}};
  for (const auto& [at, angle] : expected) EXPECT_NEAR(AngleAt(at), angle, 1.5f) << at;
}

}  // namespace
}  // namespace tuvari::test
