#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/ai.h"
#include "gameplay/ai_setup.h"
#include "gameplay/bus_movement.h"
#include "gameplay/ground_tile.h"
#include "gameplay/rivals_player.h"
#include "meta/login_streak.h"
#include "meta/spin_wheel_window.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/api_manager.h"
#include "tests/scenes/layout_inspection.h"
#include "tests/scenes/layout_session.h"

namespace tuvari::test {
namespace {

// Sessions from launch at the phone shapes of the layout check, reading where
// a panel's parts stand against its frame, the screen and the world behind it.

GameObject& Named(LayoutSession& s, const std::string& name) {
  GameObject* object = s.engine.FindIncludingInactive(name);
  EXPECT_TRUE(object) << name;
  return *object;
}

GameObject& Part(GameObject& root, const char* path) {
  Transform* found = root.GetTransform().Find(path);
  EXPECT_TRUE(found) << root.GetName() << "/" << path;
  return found->GetGameObject();
}

PlayerProfile& Profile() { return *App::m_PlayerProfile; }

// The backend's user record arriving with this many referred friends of one handle.
void ReceiveFriends(int friends, const std::string& handle) {
  ApiManager::User user;
  for (int i = 0; i < friends; ++i) user.referred_users.push_back({"id" + std::to_string(i), handle});
  ApiManager* api = ApiManager::Instance();
  api->userData = std::move(user);
  api->gotUserData.Raise();
}

Rect Inset(const Rect& r, float x, float y) { return {r.x + x, r.y + y, r.width - 2 * x, r.height - 2 * y}; }

// What the panel sprite's frame leaves inside a box drawn with it: its rounded
// ends take the sliced border at each side, its line the rim along the edges.
Rect InsideFrame(GameObject& box, float scale) {
  constexpr float kFrameLine = 12;  // canvas units: the rim and a little air
  const float ends = SpriteLibrary::Get("panel")->border[0];
  return Inset(ScreenRectOf(box), ends * scale, kFrameLine * scale);
}

// The friends list with the longest handle the layout check fills in (33
// characters on one line) and one of 32 of the widest letter (two lines): the
// name stands inside its row's frame, clear of the rank and the tick.
TEST(PanelFitSessionTest, AFriendsLongestHandleStaysInsideItsRow) {
  struct Case {
    std::string handle;
    int lines;
  };
  for (const ScreenSize& size : {ScreenSize{540, 960}, ScreenSize{720, 1600}}) {
    for (const Case& c : {Case{"@abcdefghijklmnopqrstuvwxyz_01234", 1}, Case{"@" + std::string(32, 'W'), 2}}) {
      SCOPED_TRACE(size.Name() + " " + c.handle);
      LayoutSession s(size, TextFill::Longest);
      ASSERT_TRUE(s.Start());
      ReceiveFriends(12, c.handle);
      ASSERT_TRUE(s.OpenTab("InviteTab") && s.Click("InviteTutorialCloseButton") && s.Click("FriendsButton"));
      s.Rest(0.5);
      GameObject& row = *Named(s, "ReferralList").Children().front();
      const LaidOutText name = LayOut(Part(row, "Name"));
      EXPECT_EQ(name.Lines(), c.lines);
      EXPECT_TRUE(Inside(name.ink, InsideFrame(row, name.scale)))
          << Describe(name.ink) << " in the frame of " << Describe(ScreenRectOf(row));
      EXPECT_EQ(SharedArea(name.ink, LayOut(Part(row, "Rank")).ink), 0);
      EXPECT_EQ(SharedArea(name.ink, ScreenRectOf(Part(row, "Tick"))), 0);
    }
  }
}

// The empty height between two boxes one above the other (0 when they overlap).
float VerticalGap(const Rect& a, const Rect& b) {
  return std::max({0.0f, a.y - (b.y + b.height), b.y - (a.y + a.height)});
}

// The rank-up screen at rest, its strip scrolled to the new rank at the start,
// the middle and the end of the ladder: each badge the strip shows is shown
// whole, inside the strip's frame; none is cut by the strip's view. The strip
// stands right under the title, where the big picture it hides stood.
TEST(PanelFitSessionTest, TheRankUpStripShowsWholeBadgesInsideItsFrame) {
  struct Case {
    int score;
    Enums::Rank rank;
  };
  for (const Case& c : {Case{5, Enums::Rank::Bronze4}, Case{90, Enums::Rank::Gold3}, Case{1000, Enums::Rank::Hacker1}}) {
    for (const ScreenSize& size : {ScreenSize{720, 1600}, ScreenSize{768, 1024}}) {
      SCOPED_TRACE(size.Name() + " to rank " + std::to_string(static_cast<int>(c.rank)));
      LayoutSession s(size, TextFill::Typical);
      ASSERT_TRUE(s.Start());
      Profile()._CurrentRank = Enums::Rank::Bronze5;
      ASSERT_TRUE(s.PlayClassic());
      s.Die(c.score);
      ASSERT_TRUE(s.StepUntil([&s] { return s.Shown(s.Ui()._RankUpScreen); }, 3));
      s.Rest(3.5);  // the longest scroll, to the last badge, takes 3 s
      ASSERT_EQ(Profile()._CurrentRank, c.rank);
      GameObject& strip = Named(s, "BadgeStrip");
      const float scale = LayOut(Named(s, "RankText")).scale;
      const Rect frame = InsideFrame(strip, scale);
      int whole = 0;
      for (const auto& badge : Part(strip, "Viewport/Badges").Children()) {
        const Rect drawn = ScreenRectOf(*badge);
        const Rect view = *RectMask2D::ClipRectFor(*badge);
        if (SharedArea(drawn, view) == 0) continue;
        ++whole;
        EXPECT_TRUE(Inside(drawn, view)) << badge->GetName() << " is cut by the view " << Describe(view);
        EXPECT_TRUE(Inside(drawn, frame)) << badge->GetName() << " leaves the frame " << Describe(frame);
      }
      EXPECT_GE(whole, 3) << "the strip shows the new rank between its neighbours";
      const Rect target = ScreenRectOf(Part(strip, ("Viewport/Badges/Badge" + std::to_string(static_cast<int>(c.rank))).c_str()));
      EXPECT_TRUE(Inside(target, frame)) << "the new rank's badge is in view";
      EXPECT_LT(VerticalGap(LayOut(Part(*strip.GetParent(), "Title")).ink, ScreenRectOf(strip)), 100 * scale)
          << "no empty band between the title and the strip";
    }
  }
}

// Screen pixels of the highest ground tile's top; 0 when no tile is out.
float GroundTop(LayoutSession& s) {
  float top = 0;
  for (GroundTile* tile : s.engine.FindObjectsOfType<GroundTile>()) {
    const Bounds ground = tile->GetGameObject().GetComponent<SpriteRenderer>()->GetBounds();
    top = std::max(top, Camera::Main()->WorldToScreenPoint(ground.Max()).y);
  }
  return top;
}

// Where a world sprite is drawn on the screen.
Rect DrawnRectOf(const SpriteRenderer& sprite) {
  const Bounds bounds = sprite.GetBounds();
  const Vector3 low = Camera::Main()->WorldToScreenPoint(bounds.Min());
  const Vector3 high = Camera::Main()->WorldToScreenPoint(bounds.Max());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The home screen's share hint, at every phone shape: above the grass of the
// ground the home demo flies over, and below the play panel.
TEST(PanelFitSessionTest, TheShareHintStaysClearOfTheGroundAtEveryShape) {
  for (const ScreenSize& size : LayoutSizes()) {
    SCOPED_TRACE(size.Name());
    LayoutSession s(size, TextFill::Typical);
    ASSERT_TRUE(s.Start());
    const Rect hint = LayOut(Named(s, "ShareHintFirst")).ink;
    const float groundTop = GroundTop(s);
    ASSERT_GT(groundTop, 0);
    EXPECT_GT(hint.yMin(), groundTop) << Describe(hint) << " over the ground whose top is at y " << groundTop;
    EXPECT_LT(hint.yMax(), ScreenRectOf(Named(s, "PlayButton")).yMin());
    EXPECT_EQ(Listed(LayoutFaults(Named(s, "HomeMain"))), "");
  }
}

// The race's "TAP TO FLAP" at every phone shape, from the start until the bus
// has brought the bird in far enough to leave: over the sky, above the
// ground, below the score and the home button, and clear of the bus and of
// every bird, seated or released.
TEST(PanelFitSessionTest, TheRacesFlapHintReadsOverTheSkyWhileTheBirdIsSeated) {
  for (const ScreenSize& size : LayoutSizes()) {
    SCOPED_TRACE(size.Name());
    LayoutSession s(size, TextFill::Typical);
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(s.Click("RivalsButton") && s.ReachScene("Rivals"));
    ASSERT_TRUE(s.StepUntil([&s] {
      const AISetup* lobby = s.engine.FindObjectOfType<AISetup>();
      return lobby && lobby->Button && lobby->Button->interactable;
    }));
    ASSERT_TRUE(s.Click("StartButton"));
    s.engine.Step();
    auto* bird = s.engine.FindObjectOfType<Rivals::Player>();
    ASSERT_TRUE(bird && bird->firstTap);
    GameObject& hintObject = *s.Ui()._flapHint;
    ASSERT_TRUE(hintObject.ActiveInHierarchy());
    const Rect hint = LayOut(hintObject).ink;
    const float groundTop = GroundTop(s);
    ASSERT_GT(groundTop, 0);
    EXPECT_GT(hint.yMin(), groundTop) << Describe(hint) << " over the ground whose top is at y " << groundTop;
    EXPECT_LT(hint.yMax(), ScreenRectOf(Named(s, "Score")).yMin());
    EXPECT_LT(hint.yMax(), ScreenRectOf(*s.Ui().HomeButton).yMin());
    int frames = 0;
    while (bird->GetTransform().GetPosition().x <= Rivals::Player::kLeaveXWhale && frames++ < 240) {
      std::vector<SpriteRenderer*> field =
          s.engine.FindObjectOfType<BusMovement>()->GetGameObject().GetComponentsInChildren<SpriteRenderer>();
      for (SpriteRenderer* released : s.engine.FindObjectsOfType<SpriteRenderer>())
        if (released->GetGameObject().GetComponentInParent<AI>()) field.push_back(released);
      for (const SpriteRenderer* sprite : field)
        ASSERT_EQ(SharedArea(hint, DrawnRectOf(*sprite)), 0)
            << sprite->GetGameObject().GetName() << " at " << Describe(DrawnRectOf(*sprite)) << " under the hint "
            << Describe(hint) << " in frame " << frames;
      s.engine.Step();
    }
    EXPECT_GT(frames, 30) << "the bus brings the bird in over a while";
  }
}

// The login-streak panel at every shape: the row of eggs with their day
// labels stands in the middle of the screen, each egg over the point of the
// bar's fill its day reaches.
TEST(PanelFitSessionTest, TheLoginStreakEggsAreCentredOverTheirMarks) {
  constexpr int kDays[] = {3, 7, 14, 30};
  for (const ScreenSize& size : LayoutSizes()) {
    SCOPED_TRACE(size.Name());
    LayoutSession s(size, TextFill::Typical);
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(s.OpenTab("EarnTab") && s.Click("EarnTutorialDoneButton") && s.Click("LoginStreakButton"));
    s.Rest(0.5);
    const Rect fill = ScreenRectOf(Named(s, "StreakFill"));
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      const Rect egg = ScreenRectOf(Named(s, "StreakEgg" + n));
      const Rect days = LayOut(Named(s, "StreakDays" + n)).ink;
      left = std::min({left, egg.xMin(), days.xMin()});
      right = std::max({right, egg.xMax(), days.xMax()});
      const float mark = fill.xMin() + LoginStreak::MapStreakToSliderValue(kDays[i]) * fill.width;
      EXPECT_NEAR(egg.center().x, mark, 2) << "egg " << i;
    }
    EXPECT_NEAR((left + right) / 2, size.width / 2.0f, 2) << "the eggs span " << left << ".." << right;
  }
}

// The earn page at every shape: its first row follows the title closely; a
// taller screen shows more of the list, not an empty band under the title.
TEST(PanelFitSessionTest, TheEarnListStartsRightUnderItsTitleAtEveryShape) {
  constexpr float kMostGap = 60;  // canvas units
  for (const ScreenSize& size : LayoutSizes()) {
    SCOPED_TRACE(size.Name());
    LayoutSession s(size, TextFill::Typical);
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(s.OpenTab("EarnTab") && s.Click("EarnTutorialDoneButton"));
    s.Rest(0.5);
    const LaidOutText title = LayOut(Part(Named(s, "EarnTitle"), "Label"));
    const float gap = (title.ink.yMin() - ScreenRectOf(Named(s, "EarnDailyButton")).yMax()) / title.scale;
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, kMostGap);
  }
}

// The spin wheel's two buttons read at one size, with a free spin ("SPIN")
// and once spins cost gems (the longer label), and the wheel reads cleanly.
TEST(PanelFitSessionTest, TheWheelsSpinAndCollectLabelsShareOneSize) {
  LayoutSession s({720, 1600}, TextFill::Typical);
  ASSERT_TRUE(s.Start());
  GameObject& window = *s.Ui()._wheelWindow;
  window.SetActive(true);
  auto* wheel = window.GetComponent<SpinWheelWindow>();
  auto drawnSize = [&s](const char* path) {
    GameObject& label = Part(Named(s, "WheelWindow"), path);
    const LaidOutText laid = LayOut(label);
    for (const PlacedSpan& piece : laid.layout.pieces)
      if (piece.kind == TextSpan::Kind::Text) return piece.style.size * laid.scale;
    return 0.0f;
  };
  for (int freeSpins : {1, 0}) {
    SCOPED_TRACE(freeSpins);
    wheel->Initialize(40, freeSpins);
    s.Rest(0.2);
    const float spin = drawnSize("Card/WheelSpinButton/WheelSpinText");
    EXPECT_GT(spin, 0);
    EXPECT_FLOAT_EQ(spin, drawnSize("Card/WheelCloseButton/Label"));
    EXPECT_EQ(Listed(LayoutFaults(window)), "");
  }
}

// The home drop-down's arrow points the way a press moves the panel: up to
// fold it while it is open, down to open it while it is folded.
TEST(PanelFitSessionTest, TheDropDownArrowPointsTheWayThePanelGoes) {
  LayoutSession s({540, 960}, TextFill::Typical);
  ASSERT_TRUE(s.Start());
  GameObject& arrow = Part(Named(s, "DropDownButton"), "Arrow");
  // The arrow's art points along its image's own x axis.
  auto pointsUp = [&arrow] {
    const auto corners = arrow.GetComponentInChildren<Image>()->GetRectTransform().GetWorldCorners();
    const Vector3 along = corners[3] - corners[0];
    EXPECT_GT(std::abs(along.y), 10 * std::abs(along.x)) << "up or down, not sideways";
    return along.y > 0;
  };
  EXPECT_TRUE(pointsUp()) << "open";
  for (bool open : {false, true, false}) {
    ASSERT_TRUE(s.Click("DropDownButton"));
    s.Rest(0.5);
    EXPECT_EQ(pointsUp(), open) << (open ? "open" : "folded");
  }
}

}  // namespace
}  // namespace tuvari::test
