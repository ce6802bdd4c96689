#include "tests/scenes/layout_inspection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/color_contrast.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "scenes/ui_kit.h"
#include "tests/scenes/text_contrast.h"

namespace tuvari::test {
namespace {

using namespace UiKit;

// A 540 x 960 screen with one interface canvas laid out at 1080 x 1920, so
// every canvas unit is half a pixel, on a pale page that the dark labels read on.
class LayoutInspectionTest : public ::testing::Test {
 protected:
  LayoutInspectionTest() {
    engine.SetScreenSize(540, 960);
    UiEventSystem::Install(engine);
    AddImage(Fill(engine, "Page", canvas), "", kPage);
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

  static constexpr Color kPage{0.96f, 0.95f, 0.9f};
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
  AddButton(engine, "RowHalf", &view, "button", "ROW", kCentre, {0, 200}, {500, 120});
  AddButton(engine, "RowGone", &view, "button", "ROW", kCentre, {0, 1500}, {500, 120});
  Label("GoneText", &view, "FAR AWAY", 40, {0, 1500}, {100, 40});
  const std::vector<std::string> findings = Findings();
  EXPECT_TRUE(findings.empty()) << Listed(findings);
}

// A picture under or over a text's letters reads as a blot on the text. The
// text's own picture (a wheel's sector label on it), the parts of one control
// (an egg's feathers on its shell) and the clear rim of a glow are not.
TEST_F(LayoutInspectionTest, APictureUnderOrOverATextItIsNotPartOfIsReported) {
  struct Case {
    const char* name;
    bool first;  // drawn before the text, under it
    const char* sprite;
    Vector2 at;
    bool reported;
  };
  const Case cases[] = {
      {"Behind", true, "trophy", {0, 90}, true},      {"Over", false, "trophy", {0, 90}, true},
      {"Beside", false, "trophy", {0, 250}, false},   {"GlowRim", true, "glow", {0, 130}, false},
      {"GlowBehind", true, "glow", {0, 60}, true},
  };
  for (const Case& c : cases) {
    GameObject& holder = Node(engine, "Window", canvas, kCentre, {0, 0}, {1000, 1000});
    GameObject* picture = c.first ? &Node(engine, c.name, &holder, kCentre, c.at, {200, 200}) : nullptr;
    Label("Title", &holder, "PICK YOUR EGGS", 72, {0, 0}, {900, 110});
    if (!picture) picture = &Node(engine, c.name, &holder, kCentre, c.at, {200, 200});
    AddImage(*picture, c.sprite).type = Image::Type::Simple;
    const std::vector<std::string> findings = Findings();
    EXPECT_EQ(Says(findings, {"picture lies over a text", c.name, "PICK YOUR EGGS"}), c.reported) << c.name << Listed(findings);
    engine.Destroy(&holder);
  }

  GameObject& wheel = Node(engine, "Wheel", canvas, kCentre, {0, 0}, {600, 600});
  AddImage(wheel, "coin").type = Image::Type::Simple;
  Label("Sector", &wheel, "x2", 48, {0, 150}, {140, 70});
  Button& egg = AddButton(engine, "Egg", canvas, "", "", kCentre, {0, -500}, {260, 340});
  AddImage(Node(engine, "Shell", &egg.GetGameObject(), kCentre, {0, 0}, {240, 300}), "egg").type = Image::Type::Simple;
  Label("Feathers", &egg.GetGameObject(), "40", 56, {0, 0}, {260, 90});
  const std::vector<std::string> findings = Findings();
  EXPECT_FALSE(Says(findings, {"picture lies over a text"})) << Listed(findings);
}

// A plate with its text hidden is an empty box on the screen. A badge, a fill
// showing an amount and a page whose content its mask hides for now are not.
TEST_F(LayoutInspectionTest, APlateShownWithNothingOnItIsReported) {
  GameObject& plate = Node(engine, "WorldPlate", canvas, kCentre, {0, 300}, {400, 150});
  AddImage(plate, "", Color{0, 0, 0, 0.4f});
  Text& label = Label("World", &plate, "FOREST\nLEVEL 3", 40, {0, 0}, {380, 140});
  label.SetColor(Color::White());
  EXPECT_FALSE(Says(Findings(), {"plate shows nothing"}));
  label.GetGameObject().SetActive(false);
  EXPECT_TRUE(Says(Findings(), {"plate shows nothing", "WorldPlate"}));
  label.SetText("");
  label.GetGameObject().SetActive(true);
  EXPECT_TRUE(Says(Findings(), {"plate shows nothing", "WorldPlate"})) << "a text with nothing to show";
  engine.Destroy(&plate);

  AddImage(Node(engine, "Badge", canvas, kCentre, {300, 600}, {50, 50}), "white", Color{0.9f, 0.2f, 0.2f});
  Image& fill = AddImage(Node(engine, "Fill", canvas, kCentre, {0, 0}, {600, 60}), "slider_fill");
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  GameObject& view = Node(engine, "Map", canvas, kCentre, {0, -400}, {800, 400});
  view.AddComponent<RectMask2D>();
  GameObject& page = Node(engine, "Page", &view, kCentre, {0, 380}, {800, 600});  // only its lower strip shows
  AddImage(page, "", Color{0.3f, 0.5f, 0.8f});
  Label("PageTitle", &page, "WORLD 2", 56, {0, 200}, {700, 80});
  const std::vector<std::string> findings = Findings();
  EXPECT_FALSE(Says(findings, {"plate shows nothing"})) << Listed(findings);
}

// Two controls that share even a thin stretch: a tap there reaches only the
// upper one, though taps at a few points across each control miss it.
TEST_F(LayoutInspectionTest, ControlsSharingEvenAThinStretchAreReported) {
  struct Case {
    float menuX;  // the share button spans 160..420 units
    bool shared;
  };
  const Case cases[] = {{455, true}, {475, false}, {485, false}};  // 20 units shared, touching, 10 apart
  for (const Case& c : cases) {
    Button& share = AddButton(engine, "ShareButton", canvas, "button", "SHARE", kCentre, {290, 0}, {260, 110});
    Button& menu = AddButton(engine, "MenuButton", canvas, "button", "+", kCentre, {c.menuX, 0}, {110, 110});
    const std::vector<std::string> findings = Findings();
    EXPECT_EQ(Says(findings, {"controls overlap", "ShareButton", "MenuButton"}), c.shared) << c.menuX << Listed(findings);
    EXPECT_EQ(Says(findings, {"control is covered", "ShareButton", "taps go to MenuButton"}), c.shared)
        << c.menuX << Listed(findings);
    engine.Destroy(&share.GetGameObject());
    engine.Destroy(&menu.GetGameObject());
  }

  // A dialog's button over a button of the screen under it is a layer above it.
  AddButton(engine, "PlayButton", canvas, "button", "PLAY", kCentre, {0, 0}, {400, 160});
  GameObject& card = Dialog(engine, "Popup", canvas, {800, 600});
  AddButton(engine, "CloseButton", &card, "button", "CLOSE", kCentre, {0, 0}, {300, 120});
  const std::vector<std::string> findings = Findings();
  EXPECT_FALSE(Says(findings, {"controls overlap"})) << Listed(findings);
}

// Each shown text against the pixels drawn behind it, with its own alpha and
// that of its groups: 3:1 at least.
TEST_F(LayoutInspectionTest, ATextThatCannotBeReadAgainstWhatIsDrawnBehindItIsReported) {
  struct Case {
    const char* name;
    Color plate;
    Color text;
    float groupAlpha;
    bool readable;
  };
  constexpr Color kDark = kLabelColour, kPale{0.98f, 0.93f, 0.8f}, kNight{0.16f, 0.12f, 0.3f};
  const Case cases[] = {
      {"DarkOnPale", kPale, kDark, 1, true},    {"WhiteOnPale", kPale, Color::White(), 1, false},
      {"DarkOnNight", kNight, kDark, 1, false}, {"WhiteOnNight", kNight, Color::White(), 1, true},
      {"DarkFaded", kPale, kDark, 0.4f, false},  // a locked row's label
  };
  for (const Case& c : cases) {
    GameObject& plate = Node(engine, "Plate", canvas, kCentre, {0, 0}, {800, 200});
    AddImage(plate, "", c.plate);
    plate.AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
    Label(c.name, &plate, "WORLD 2: RETRO", 56, {0, 0}, {760, 100}).SetColor(c.text);
    const std::vector<std::string> findings = Findings();
    EXPECT_EQ(Says(findings, {"text can't be read", c.name}), !c.readable) << c.name << Listed(findings);
    engine.Destroy(&plate);
  }
}

// The reading is the contrast of the text's colour with the colour behind it,
// and a text half over a dark stripe reads as badly as that half.
TEST_F(LayoutInspectionTest, ATextIsReadAsItsColourAgainstThePixelsBehindIt) {
  constexpr Color kSky{0.35f, 0.3f, 0.55f}, kText{0.12f, 0.12f, 0.16f}, kNight{0.1f, 0.1f, 0.15f};
  AddImage(Node(engine, "Sky", canvas, kCentre, {0, 0}, {800, 300}), "", kSky);
  Text& title = Label("Title", canvas, "WORLD 2: RETRO", 56, {0, 0}, {760, 100});
  title.SetColor(kText);
  engine.Step();
  std::vector<std::optional<Legibility>> read = ReadTexts(engine, {{&title, {LayOut(title).ink}}});
  ASSERT_TRUE(read.front());
  EXPECT_NEAR(read.front()->ratio, ContrastRatio(kText, kSky), 0.05f);

  AddImage(Node(engine, "Stripe", canvas, kCentre, {200, 0}, {400, 300}), "", kNight);  // under the text's right half
  title.GetGameObject().GetTransform().SetAsLastSibling();
  engine.Step();
  read = ReadTexts(engine, {{&title, {LayOut(title).ink}}});
  ASSERT_TRUE(read.front());
  EXPECT_NEAR(read.front()->ratio, ContrastRatio(kText, kNight), 0.05f);
}

// The topmost dialog holds the screen: a bar drawn over its dimmed backdrop
// stays bright beside it and, where its items take taps, takes the taps meant
// for the dialog. A dialog over the bar blocks it.
TEST_F(LayoutInspectionTest, ADialogThatLeavesABarBrightOverItsBackdropIsReported) {
  GameObject& screen = Fill(engine, "ShopScreen", canvas);
  GameObject& card = Dialog(engine, "PurchasePanel", &screen, {800, 600});
  Label("PurchaseTitle", &card, "FAILED!", 64, {0, 200}, {700, 100});
  GameObject& bar = Node(engine, "TabBar", canvas, kBottom, {0, 140}, {1080, 280});
  AddImage(bar, "", Color{0.25f, 0.3f, 0.4f});
  Button& tab = AddButton(engine, "HomeTab", &bar, "button", "HOME", kCentre, {0, 0}, {300, 200});
  std::vector<std::string> findings = Findings();
  EXPECT_TRUE(Says(findings, {"dialog lets the screen through", "TabBar", "ShopScreen/PurchasePanel", "takes taps"}))
      << Listed(findings);
  EXPECT_FALSE(Says(findings, {"dialog lets the screen through", "PurchasePanel/"})) << "the dialog's own card";

  tab.GetGameObject().SetActive(false);
  bar.GetComponent<Image>()->raycastTarget = false;
  findings = Findings();
  EXPECT_TRUE(Says(findings, {"dialog lets the screen through", "TabBar"})) << Listed(findings);
  EXPECT_FALSE(Says(findings, {"takes taps"})) << "a bar that lets taps through is still bright" << Listed(findings);

  GameObject& menu = Dialog(engine, "ShareMenu", canvas, {800, 600});
  Label("MenuTitle", &menu, "SHARE", 64, {0, 200}, {700, 100});
  findings = Findings();
  EXPECT_FALSE(Says(findings, {"dialog lets the screen through"})) << Listed(findings);
}

}  // namespace
}  // namespace tuvari::test
