#include "tests/scenes/layout_inspection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "scenes/ui_kit.h"

namespace tuvari::test {
namespace {

using namespace UiKit;

// A 540 x 960 screen with one interface canvas laid out at 1080 x 1920, so
// every canvas unit is half a pixel.
class LayoutInspectionTest : public ::testing::Test {
 protected:
  LayoutInspectionTest() {
    engine.SetScreenSize(540, 960);
    UiEventSystem::Install(engine);
  }
  std::vector<std::string> Findings() {
    engine.Step();
    return InspectLayout(engine);
  }
  // Whether a finding says all of these.
  static bool Says(const std::vector<std::string>& findings, std::initializer_list<std::string> parts) {
    for (const std::string& f : findings) {
      bool all = true;
      for (const std::string& part : parts) all = all && f.find(part) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
  Text& Label(const char* name, GameObject* parent, const char* text, float size, Vector2 at, Vector2 box) {
    return AddLabel(engine, name, parent, text, size, kCentre, at, box);
  }

  Engine engine;
  GameObject* canvas = &ScaledCanvas(engine, "Interface", 0);
};

TEST_F(LayoutInspectionTest, ATextIsMeasuredWithTheFontAtItsDrawnSize) {
  struct Case {
    const char* text;
    float size;
    Vector2 box;
    bool fits;
  };
  const Case cases[] = {
      {"PLAY", 40, {300, 60}, true},
      {"PLAY", 40, {300, 40}, false},                        // the line is 48 high
      {"TWO WORDS", 40, {180, 120}, true},                   // wraps into two lines that fit
      {"TWO WORDS", 40, {180, 90}, false},                   // the two lines do not
      {"UQBvW8Z5huBkMJYdnfAEM5JqTNkuWX3d", 40, {600, 60}, false},  // one word is wider than the box
      {"+<sprite=0> 100", 40, {300, 60}, true},
      {"LINE ONE\nLINE TWO\nLINE THREE", 30, {400, 100}, false},
  };
  for (const Case& c : cases) {
    Text& text = Label("Probe", canvas, c.text, c.size, {0, 0}, c.box);
    const std::vector<std::string> findings = Findings();
    EXPECT_EQ(Says(findings, {"text does not fit its box", "Probe"}), !c.fits) << c.text << Listed(findings);
    engine.Destroy(&text.GetGameObject());
  }
}

TEST_F(LayoutInspectionTest, OverlappingLettersAreReportedButNotATextUnderAPanelDrawnOverIt) {
  Label("Title", canvas, "JOIN PARTNER CHANNEL", 40, {0, 0}, {600, 60});
  Label("Reward", canvas, "+300", 40, {200, 0}, {200, 60});
  EXPECT_TRUE(Says(Findings(), {"texts overlap", "Title", "Reward"}));

  // A dialog between them: the title is a layer below, not a neighbour.
  GameObject& card = Dialog(engine, "Popup", canvas, {800, 400});
  Label("PopupTitle", &card, "JOIN NOW", 40, {0, 0}, {600, 60});
  const std::vector<std::string> findings = Findings();
  EXPECT_FALSE(Says(findings, {"texts overlap", "PopupTitle"})) << Listed(findings);
  EXPECT_FALSE(Says(findings, {"texts overlap", "Title", "Reward"})) << "wholly under the card" << Listed(findings);
}

TEST_F(LayoutInspectionTest, LettersOverlapOnlyWhereTheyAreDrawn) {
  // Centred in wide boxes the two words stand apart although their boxes overlap.
  Label("Left", canvas, "LEFT", 40, {-150, 0}, {600, 60});
  Label("Right", canvas, "RIGHT", 40, {150, 0}, {600, 60});
  const std::vector<std::string> findings = Findings();
  EXPECT_FALSE(Says(findings, {"texts overlap"})) << Listed(findings);
}

TEST_F(LayoutInspectionTest, ATextPartlyOffTheScreenIsReported) {
  Label("Edge", canvas, "CURRENCY", 40, {500, 0}, {300, 60});
  EXPECT_TRUE(Says(Findings(), {"text leaves the screen", "Edge"}));
}

TEST_F(LayoutInspectionTest, AControlPartlyOffTheScreenIsReported) {
  struct Case {
    Vector2 at;
    bool off;
  };
  const Case cases[] = {{{0, 0}, false}, {{-420, 0}, false}, {{-500, 0}, true}, {{0, 930}, true}, {{0, -1000}, true}};
  for (const Case& c : cases) {
    Button& tab = AddButton(engine, "Tab", canvas, "button", "", kCentre, c.at, {200, 120});
    const std::vector<std::string> findings = Findings();
    EXPECT_EQ(Says(findings, {"control leaves the screen", "Tab"}), c.off) << c.at.x << "," << c.at.y << Listed(findings);
    engine.Destroy(&tab.GetGameObject());
  }
}

TEST_F(LayoutInspectionTest, AnItemThatTakesAControlsTapsIsReportedButNotItsOwnLabel) {
  AddButton(engine, "PlayButton", canvas, "button", "PLAY", kCentre, {0, 0}, {400, 160});
  Text& hint = Label("Hint", canvas, "SHARE ONCE", 36, {0, 60}, {600, 80});
  std::vector<std::string> findings = Findings();
  EXPECT_TRUE(Says(findings, {"control is covered", "PlayButton", "taps go to Hint"})) << Listed(findings);
  EXPECT_FALSE(Says(findings, {"taps go to PlayButton/Label"})) << "the label on its own button";

  hint.raycastTarget = false;  // taps pass through it to the button
  findings = Findings();
  EXPECT_FALSE(Says(findings, {"control is covered"})) << Listed(findings);
}

// Letters over a control read as part of it even where they let taps through;
// the control's own label and a backdrop that closes its dialog do not count.
TEST_F(LayoutInspectionTest, ATextOverAControlItIsNotPartOfIsReported) {
  struct Case {
    const char* name;
    Vector2 at;
    bool over;
  };
  const Case cases[] = {{"Beside", {0, 200}, false}, {"Across", {0, 60}, true}, {"Corner", {230, 90}, true}};
  AddButton(engine, "PlayButton", canvas, "button", "PLAY", kCentre, {0, 0}, {400, 160});
  for (const Case& c : cases) {
    Text& hint = Label(c.name, canvas, "SHARE", 36, c.at, {200, 80});
    hint.raycastTarget = false;
    const std::vector<std::string> findings = Findings();
    EXPECT_EQ(Says(findings, {"text lies over a control", c.name, "PlayButton"}), c.over) << c.name << Listed(findings);
    EXPECT_FALSE(Says(findings, {"PlayButton/Label"})) << "the label on its own button" << Listed(findings);
    engine.Destroy(&hint.GetGameObject());
  }

  // A tap beside the sheet closes it: the backdrop is a full-screen button under the sheet.
  AddButton(engine, "SheetBackdrop", canvas, "", "", kCentre, {0, 0}, {1080, 1920});
  GameObject& sheet = Node(engine, "Sheet", canvas, kCentre, {0, 400}, {800, 400});
  Label("SheetTitle", &sheet, "JOIN NOW", 40, {0, 0}, {600, 60});
  const std::vector<std::string> findings = Findings();
  EXPECT_FALSE(Says(findings, {"text lies over a control"})) << Listed(findings);
}

// Faults found under the given roots only: a panel's own faults, not those of
// the screen behind it.
TEST_F(LayoutInspectionTest, TheFaultsUnderRootsAreThoseOfTheirOwnItems) {
  Label("Title", canvas, "JOIN PARTNER CHANNEL", 40, {0, -300}, {600, 60});
  Label("Reward", canvas, "+300", 40, {200, -300}, {200, 60});
  GameObject& panel = Node(engine, "Panel", canvas, kCentre, {0, 200}, {800, 400});
  Label("Name", &panel, "A NAME TOO LONG FOR ITS BOX", 40, {0, 0}, {200, 60});
  engine.Step();
  const std::vector<std::string> all = InspectLayout(engine), panels = LayoutFaults(panel);
  EXPECT_TRUE(Says(all, {"texts overlap", "Title", "Reward"})) << Listed(all);
  EXPECT_TRUE(Says(all, {"text does not fit its box", "Panel/Name"})) << Listed(all);
  EXPECT_EQ(panels.size(), 1u) << Listed(panels);
  EXPECT_TRUE(Says(panels, {"text does not fit its box", "Panel/Name"})) << Listed(panels);
}

TEST_F(LayoutInspectionTest, ControlsUnderADialogsBackdropAreLeftOutButTheDialogsAreChecked) {
  AddButton(engine, "PlayButton", canvas, "button", "PLAY", kCentre, {0, 0}, {400, 160});
  GameObject& card = Dialog(engine, "Popup", canvas, {800, 600});
  AddButton(engine, "CloseButton", &card, "button", "CLOSE", kBottom, {0, 0}, {300, 120});
  Label("Badge", &card, "NEW", 36, {0, -240}, {200, 80});  // over the close button
  const std::vector<std::string> findings = Findings();
  EXPECT_FALSE(Says(findings, {"PlayButton"})) << Listed(findings);
  EXPECT_TRUE(Says(findings, {"control is covered", "CloseButton", "Badge"})) << Listed(findings);
}

TEST_F(LayoutInspectionTest, AScrollViewShowsOnlyWhatItsMaskLetsThrough) {
  GameObject& view = Node(engine, "List", canvas, kCentre, {0, 0}, {600, 400});
  view.AddComponent<RectMask2D>();
  // A row half scrolled out of the view, and one out of it and off the screen.
  AddButton(engine, "RowHalf", &view, "button", "", kCentre, {0, 200}, {500, 120});
  AddButton(engine, "RowGone", &view, "button", "", kCentre, {0, 1500}, {500, 120});
  Label("GoneText", &view, "FAR AWAY", 40, {0, 1500}, {100, 40});
  const std::vector<std::string> findings = Findings();
  EXPECT_TRUE(findings.empty()) << Listed(findings);
}

}  // namespace
}  // namespace tuvari::test
