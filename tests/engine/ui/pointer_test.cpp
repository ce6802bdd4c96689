#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace tuvari::test {
namespace {

using PointerTest = UiTestScene;

TEST_F(PointerTest, ClickReachesTheTopmostButtonOnly) {
  int below = 0, above = 0;
  MakeButton("Below", nullptr, 100, 100, 200, 200, &below);
  MakeButton("Above", nullptr, 200, 200, 200, 200, &above);  // later sibling: drawn over Below
  Tap({250, 250});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  Tap({150, 150});  // the uncovered corner of Below
  EXPECT_EQ(below, 1);
  Tap({700, 700});  // nothing there
  EXPECT_EQ(above + below, 2);

  // A canvas with a higher sorting order is on top, wherever it sits in the hierarchy.
  int popup = 0;
  GameObject* front = MakeCanvas("Popups", 5);
  MakeButton("Popup", front, 0, 0, 300, 300, &popup);
  Tap({250, 250});
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(above, 1);

  // A camera canvas lies beneath every overlay canvas, whatever its order.
  int world = 0;
  GameObject* camera = MakeCanvas("WorldUi", 100);
  camera->GetComponent<Canvas>()->renderMode = CanvasRenderMode::ScreenSpaceCamera;
  MakeButton("WorldButton", camera, 600, 600, 100, 100, &world);
  MakeButton("Cover", nullptr, 600, 600, 100, 100, nullptr);
  Tap({650, 650});
  EXPECT_EQ(world, 0);
}

TEST_F(PointerTest, ReleasingOffTheButtonDoesNotClick) {
  int clicks = 0, releases = 0;
  Button& button = MakeButton("Button", nullptr, 100, 100, 100, 100, &clicks);
  button.onRelease.AddListener([&](const PointerEventData&) { ++releases; });
  Down({150, 150});
  engine.Step();
  EXPECT_TRUE(button.IsPressed());
  Up({500, 500});  // no drag handler anywhere: no drag, just a release elsewhere
  engine.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(button.IsPressed());
}

// A vertical list of buttons in a scroll view whose content is taller than the viewport.
class ScrollViewTest : public UiTestScene {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;

  void SetUp() override {
    UiTestScene::SetUp();
    Image& view = Panel("Scroll", nullptr, 100, 100, 400, 400);
    view.GetGameObject().AddComponent<RectMask2D>();
    scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;  // exact positions; the coasting test switches it on
    content = Element("Content", &view.GetGameObject(), 0, 0, 400, 1000).GetComponent<RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    for (int i = 0; i < 10; ++i) MakeButton("Row" + std::to_string(i), &content->GetGameObject(), 0, 0, 400, 100, &clicks);
    auto* list = content->GetGameObject().AddComponent<VerticalLayoutGroup>();
    list->childControlWidth = true;
    list->childForceExpandHeight = false;
    engine.Step();
  }
};

TEST_F(ScrollViewTest, DragOverAButtonScrollsTheViewAndDoesNotClick) {
  Tap({300, 450});  // the top row
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scroll->GetVerticalNormalizedPosition(), 1);

  // Moves of 20, 40, ... 100 pixels up: the drag begins at 20 (past the 10 px
  // threshold), so the content follows the remaining 80.
  Drag({300, 450}, {300, 550}, 5);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(scroll->IsDragging());
  EXPECT_NEAR(content->GetAnchoredPosition().y, 80, 1e-3f);
  // 600 pixels of content are hidden; 80 of them are now above the top.
  EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1 - 80.0f / 600, 1e-4f);
  EXPECT_FALSE(events->GetPointer(0));

  // A short wobble under the threshold is still a click.
  Down({300, 300});
  engine.Step();
  MoveTo({305, 305});
  engine.Step();
  Up({305, 305});
  engine.Step();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollViewTest, DraggedPastTheEndItSpringsBackAndCoastsOnUnscaledTime) {
  Drag({300, 300}, {300, 100}, 4);  // pulls the top of the list down past the top edge
  EXPECT_LT(content->GetAnchoredPosition().y, 0);
  EXPECT_GT(content->GetAnchoredPosition().y, -150);  // rubber band: less than the 150 pulled
  Time::SetTimeScale(0);
  engine.StepSeconds(1);
  EXPECT_NEAR(content->GetAnchoredPosition().y, 0, 0.5f);

  // A flick keeps moving after the release and comes to rest.
  scroll->inertia = true;
  Drag({300, 200}, {300, 500}, 3);
  const float released = content->GetAnchoredPosition().y;
  engine.StepFrames(3);
  EXPECT_GT(content->GetAnchoredPosition().y, released);
  engine.StepSeconds(5);
  EXPECT_EQ(scroll->GetVelocity(), Vector2());
  Time::SetTimeScale(1);
}

TEST_F(ScrollViewTest, NormalisedPositionAndItsEvent) {
  std::vector<Vector2> seen;
  scroll->onValueChanged.AddListener([&](Vector2 v) { seen.push_back(v); });
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->GetAnchoredPosition().y, 600, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->GetAnchoredPosition().y, 300, 1e-3f);
  engine.Step();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NEAR(seen[0].y, 0.5f, 1e-4f);
  // Rows outside the viewport are masked: the row under a point outside the view is not hit.
  EXPECT_EQ(events->RaycastTopmost({300, 550}), nullptr);
}

TEST_F(ScrollViewTest, AStoppedScrollViewPassesDragsOnAndAButtonThatForwardsStillScrolls) {
  // Like a press-scaling widget: it handles drags itself, switches its button
  // off while dragging and passes every drag event on to its parents.
  struct ForwardingVisuals : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData& d) override { Pass(d, UiEventKind::BeginDrag); }
    void OnDrag(PointerEventData& d) override {
      GetComponent<Button>()->interactable = false;
      Pass(d, UiEventKind::Drag);
    }
    void OnEndDrag(PointerEventData& d) override {
      GetComponent<Button>()->interactable = true;
      Pass(d, UiEventKind::EndDrag);
    }
    void Pass(PointerEventData& d, UiEventKind kind) { ExecuteEvents::ExecuteHierarchy(GetGameObject().GetParent(), kind, d); }
  };
  content->GetTransform().GetChild(0)->GetGameObject().AddComponent<ForwardingVisuals>();
  Drag({300, 450}, {300, 550}, 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content->GetAnchoredPosition().y, 80, 1e-3f);
  EXPECT_TRUE(content->GetTransform().GetChild(0)->GetGameObject().GetComponent<Button>()->interactable);

  // With the scroll view switched off the drag finds no handler: nothing moves, nothing clicks.
  scroll->SetEnabled(false);
  Drag({300, 300}, {300, 500}, 5);
  EXPECT_NEAR(content->GetAnchoredPosition().y, 80, 1e-3f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, CanvasGroupsGateInput) {
  int clicks = 0;
  Button& button = MakeButton("Button", nullptr, 100, 100, 100, 100, &clicks);
  Image& cover = Panel("Cover", nullptr, 0, 0, 1000, 1000);
  auto* group = cover.GetGameObject().AddComponent<CanvasGroup>();
  Tap({150, 150});
  EXPECT_EQ(clicks, 0);  // the covering panel blocks input

  group->blocksRaycasts = false;
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);  // input falls through it

  // A group above the button that is not interactable: the button ignores the click but still blocks.
  cover.GetGameObject().SetActive(false);
  int under = 0;
  MakeButton("Under", nullptr, 100, 100, 100, 100, &under)
      .GetTransform()
      .SetAsFirstSibling();
  auto* buttonGroup = button.GetGameObject().AddComponent<CanvasGroup>();
  buttonGroup->interactable = false;
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(under, 0);
  // Not blocking raycasts: the button is skipped and the one beneath it clicks.
  buttonGroup->blocksRaycasts = false;
  Tap({150, 150});
  EXPECT_EQ(under, 1);
  // A group that ignores its parents is not gated by them.
  buttonGroup->interactable = true;
  buttonGroup->blocksRaycasts = true;
  auto* outer = canvas->AddComponent<CanvasGroup>();
  outer->interactable = false;
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  buttonGroup->ignoreParentGroups = true;
  Tap({150, 150});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, DisabledButtonsGetNoClickAndNoPressHooks) {
  struct Case {
    const char* name;
    void (*disable)(Button&);
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }},
      {"component switched off", [](Button& b) { b.SetEnabled(false); }},
      {"object switched off", [](Button& b) { b.GetGameObject().SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int clicks = 0, presses = 0;
    Button& button = MakeButton(c.name, nullptr, 100, 100, 100, 100, &clicks);
    button.onPress.AddListener([&](const PointerEventData&) { ++presses; });
    c.disable(button);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 0);
    events->SimulateClick(button.GetGameObject());  // a script cannot click it either
    EXPECT_EQ(clicks, 0);
    engine.Destroy(&button.GetGameObject());
    engine.Step();
  }
}

TEST_F(PointerTest, InputKeepsFlowingWithoutWindowFocus) {
  int clicks = 0;
  MakeButton("Button", nullptr, 100, 100, 100, 100, &clicks);
  engine.SendApplicationFocus(false);
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, HandlersOnGameComponentsSeeTheWholeSequence) {
  struct Journal : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler,
                   IDragHandler, IEndDragHandler {
    std::vector<std::string>* lines = nullptr;
    void OnPointerDown(PointerEventData&) override { lines->push_back("down"); }
    void OnPointerUp(PointerEventData&) override { lines->push_back("up"); }
    void OnPointerClick(PointerEventData&) override { lines->push_back("click"); }
    void OnBeginDrag(PointerEventData& d) override { lines->push_back("begin " + std::to_string(static_cast<int>(d.position.x))); }
    void OnDrag(PointerEventData& d) override { lines->push_back("drag " + std::to_string(static_cast<int>(d.delta.x))); }
    void OnEndDrag(PointerEventData&) override { lines->push_back("end"); }
  };
  std::vector<std::string> lines;
  Image& pad = Panel("Pad", nullptr, 0, 0, 500, 500);
  Panel("Child", &pad.GetGameObject(), 0, 0, 100, 100);
  pad.GetGameObject().AddComponent<Journal>()->lines = &lines;
  Drag({50, 50}, {90, 50}, 4);  // hits the child; the parent's handlers get everything
  // One object takes both the press and the drag, so the release still clicks.
  EXPECT_EQ(lines, (std::vector<std::string>{"down", "begin 60", "drag 10", "drag 10", "drag 10", "drag 10", "up", "click", "end"}));
}

TEST_F(PointerTest, ScriptsPressReleaseAndClickNamedObjects) {
  int clicks = 0, presses = 0, releases = 0;
  Button& play = MakeButton("Play", nullptr, 100, 100, 100, 100, &clicks);
  play.onPress.AddListener([&](const PointerEventData&) { ++presses; });
  play.onRelease.AddListener([&](const PointerEventData&) { ++releases; });
  EXPECT_TRUE(events->ClickNamed("Canvas/Play"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(events->PressNamed("Play"));
  EXPECT_EQ(presses, 2);
  EXPECT_TRUE(play.IsPressed());
  engine.StepSeconds(2.5);  // a hold
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(events->ReleaseNamed("Play"));
  EXPECT_EQ(releases, 2);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(events->ReleaseNamed("Play"));  // nothing held any more
  EXPECT_FALSE(events->ClickNamed("Missing"));

  // A covering panel does not stop a script, but a switched-off or see-through object cannot be touched.
  Panel("Cover", nullptr, 0, 0, 1000, 1000);
  EXPECT_TRUE(events->ClickNamed("Play"));
  EXPECT_EQ(clicks, 3);
  play.GetGameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_FALSE(events->ClickNamed("Play"));
  play.GetGameObject().SetActive(false);
  EXPECT_FALSE(events->ClickNamed("Play"));
  EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace tuvari::test
