#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tuvari::test {
namespace {

// A canvas of 1000 x 1000 pixels with a 300 x 400 panel whose top-left corner
// is at (100, 900); rectangles are checked in screen pixels.
class LayoutTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* canvas = nullptr;
  RectTransform* panel = nullptr;

  void SetUp() override {
    engine.SetScreenSize(1000, 1000);
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    panel = &Rect("Panel", canvas, {300, 400});
    panel->SetAnchors({0, 1}, {0, 1});
    panel->SetPivot({0, 1});
    panel->SetAnchoredPosition({100, -100});
  }
  RectTransform& Rect(const char* name, GameObject* parent, Vector2 size) {
    auto& r = *CreateUiObject(engine, name, parent).GetComponent<RectTransform>();
    r.SetSizeDelta(size);
    return r;
  }
  std::vector<RectTransform*> Children(int count, Vector2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i) out.push_back(&Rect("Child", &panel->GetGameObject(), size));
    return out;
  }
  // Top-left corner of a rectangle, relative to the panel's top-left corner (y down).
  static Vector2 Offset(RectTransform& r, RectTransform& from) {
    const tuvari::Rect a = r.GetWorldRect(), b = from.GetWorldRect();
    return {a.xMin() - b.xMin(), b.yMax() - a.yMax()};
  }
};

TEST_F(LayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
  auto kids = Children(3, {100, 50});
  auto* group = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 20, 30, 40};
  group->spacing = 5;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = false;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  EXPECT_EQ(Offset(*kids[0], *panel), Vector2(10, 30));
  EXPECT_EQ(Offset(*kids[1], *panel), Vector2(10, 85));
  EXPECT_EQ(Offset(*kids[2], *panel), Vector2(10, 140));
  EXPECT_FLOAT_EQ(group->GetPreferredHeight(), 30 + 3 * 50 + 2 * 5 + 40);

  // Centred: the 160-high block sits in the middle of the inner 330 height, each child mid-width.
  group->childAlignment = Alignment::MiddleCenter;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  EXPECT_EQ(Offset(*kids[0], *panel), Vector2(10 + (270 - 100) / 2.0f, 30 + (330 - 160) / 2.0f));
}

TEST_F(LayoutTest, ControlledSizesShareTheSpareRoomByFlexibility) {
  auto kids = Children(3, {10, 10});
  auto* group = panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group->childControlWidth = true;
  group->childControlHeight = true;
  group->childForceExpandWidth = false;
  group->childForceExpandHeight = true;
  group->spacing = 10;
  for (RectTransform* kid : kids) kid->GetGameObject().AddComponent<LayoutElement>()->preferredWidth = 50;
  kids[2]->GetGameObject().GetComponent<LayoutElement>()->flexibleWidth = 1;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  // 300 wide: 50 + 10 + 50 + 10 + the rest (180) for the flexible one; every child full height.
  EXPECT_FLOAT_EQ(kids[0]->GetSize().x, 50);
  EXPECT_FLOAT_EQ(kids[2]->GetSize().x, 180);
  EXPECT_EQ(Offset(*kids[2], *panel), Vector2(120, 0));
  EXPECT_FLOAT_EQ(kids[1]->GetSize().y, 400);
}

TEST_F(LayoutTest, ForceExpandSpreadsUncontrolledChildren) {
  auto kids = Children(2, {100, 40});
  auto* group = panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group->childAlignment = Alignment::UpperCenter;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  // Two 150-wide slots; each child keeps its size, centred in its slot.
  EXPECT_EQ(Offset(*kids[0], *panel), Vector2(25, 0));
  EXPECT_EQ(Offset(*kids[1], *panel), Vector2(175, 0));
  EXPECT_FLOAT_EQ(kids[1]->GetSize().x, 100);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  auto kids = Children(5, {1, 1});
  auto* grid = panel->GetGameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 60};
  grid->spacing = {10, 5};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  EXPECT_EQ(kids[4]->GetSize(), Vector2(100, 60));
  EXPECT_EQ(Offset(*kids[1], *panel), Vector2(110, 0));
  EXPECT_EQ(Offset(*kids[4], *panel), Vector2(0, 130));
  EXPECT_FLOAT_EQ(grid->GetPreferredHeight(), 3 * 60 + 2 * 5);

  grid->startCorner = GridLayoutGroup::Corner::UpperRight;
  grid->startAxis = Axis::Vertical;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  // Columns of three filled top-down, the first column on the right.
  EXPECT_EQ(Offset(*kids[0], *panel), Vector2(110, 0));
  EXPECT_EQ(Offset(*kids[2], *panel), Vector2(110, 130));
  EXPECT_EQ(Offset(*kids[3], *panel), Vector2(0, 0));
}

TEST_F(LayoutTest, SizeFitterGrowsAListAndTextHeightsFollowTheirWidth) {
  auto* list = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
  list->childControlHeight = true;
  list->childForceExpandHeight = false;
  list->childControlWidth = true;
  list->spacing = 10;
  panel->GetGameObject().AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  RectTransform& label = Rect("Label", &panel->GetGameObject(), {0, 0});
  auto* text = label.GetGameObject().AddComponent<Text>();
  text->fontSize = 20;  // 10 per character, 24 per line
  text->SetText("ONE TWO THREE FOUR FIVE SIX SEVEN");  // 33 characters: 330 wide, wraps at 300
  RectTransform& row = Rect("Row", &panel->GetGameObject(), {0, 0});
  row.GetGameObject().AddComponent<LayoutElement>()->preferredHeight = 100;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  EXPECT_FLOAT_EQ(label.GetSize().x, 300);
  EXPECT_FLOAT_EQ(label.GetSize().y, 48);
  EXPECT_FLOAT_EQ(panel->GetSize().y, 48 + 10 + 100);
  // The panel grew downwards from its top-left pivot.
  EXPECT_EQ(Offset(row, *panel), Vector2(0, 58));

  row.GetGameObject().GetComponent<LayoutElement>()->preferredHeight = 200;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  EXPECT_FLOAT_EQ(panel->GetSize().y, 258);
}

TEST_F(LayoutTest, CanvasUpdateLaysOutOnlyWhatChanged) {
  auto kids = Children(3, {100, 50});
  auto* group = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Offset(*kids[2], *panel), Vector2(0, 100));

  // A laid-out child moved by code (a tween) stays where it was put while nothing changes.
  kids[0]->SetAnchoredPositionX(kids[0]->GetAnchoredPosition().x + 30);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Offset(*kids[0], *panel), Vector2(30, 0));

  // Moving a child to the end re-stacks the children.
  kids[0]->GetTransform().SetAsLastSibling();
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Offset(*kids[1], *panel), Vector2(0, 0));
  EXPECT_EQ(Offset(*kids[0], *panel), Vector2(0, 100));

  // Switching a child off closes the gap; a destroyed one drops out at the end of the frame.
  kids[1]->GetGameObject().SetActive(false);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Offset(*kids[2], *panel), Vector2(0, 0));
  engine.Destroy(&kids[2]->GetGameObject());
  engine.Step();
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Offset(*kids[0], *panel), Vector2(0, 0));
  // A new child (perhaps where the old one's memory was) is laid out too.
  RectTransform& fresh = Rect("Fresh", &panel->GetGameObject(), {100, 50});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Offset(fresh, *panel), Vector2(0, 50));
}

TEST_F(LayoutTest, IgnoredChildrenAreLeftAlone) {
  auto kids = Children(2, {100, 50});
  kids[0]->GetGameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
  kids[0]->SetAnchoredPosition({7, 7});
  auto* group = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
  group->childForceExpandHeight = false;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*panel);
  EXPECT_EQ(kids[0]->GetAnchoredPosition(), Vector2(7, 7));
  EXPECT_EQ(Offset(*kids[1], *panel), Vector2(0, 0));
}

}  // namespace
}  // namespace tuvari::test
