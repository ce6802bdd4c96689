// The one table of placeholder art. Sizes are pixels at 100 pixels per world
// unit, chosen against the game's numbers: a pipe opening of 14.19 units, pipe
// centres between -3.62 and 10.67, a flap ceiling at 14, ground near -9.8.
// Real art replaces an entry by registering a sprite under the same name.
#include <string>
#include <vector>

#include "engine/render/sprite_library.h"

namespace tuvari {
namespace {

// One row of the table below, filled by position: reordering the fields would silently shift the
// values of the rows. The last three fields may be left off, but a row that sets a border has to
// spell out its pivot and label as well.
struct Def {
  const char* name;
  // Key into the painter table behind DrawPlaceholder. A misspelt shape raises no error and simply
  // comes out as a rectangle.
  const char* shape;
  // At 100 pixels per unit a pipe of 300 x 2400 is 3 units wide and 24 long.
  float width, height;  // pixels
  Color tint;
  // A fraction of the size, y upward from the bottom. The pipe painter also reads pivot.y to place
  // the cap, so moving a pipe's pivot moves its cap too.
  Vector2 pivot{0.5f, 0.5f};
  // DrawPlaceholder paints a single digit into the picture itself; the letters used in the table
  // are not drawn there.
  const char* label = "";
  // Twice the border has to stay below both sides to leave a middle to stretch: slider_fill is 40
  // high with a border of 18, which leaves 4 pixels.
  float border = 0;  // sliced border on every side, pixels
};

// Copies a row into a Sprite. The rectangle starts at 0, 0 because each placeholder is a whole
// picture of its own, not a cut from a shared sheet.
Sprite Build(const Def& d) {
  Sprite s;
  s.name = d.name;
  s.shape = d.shape;
  s.rect = {0, 0, d.width, d.height};
  s.tint = d.tint;
  s.pivot = d.pivot;
  s.label = d.label;
  // The reference is needed to write the sprite's own border values; a plain float would change
  // only a copy.
  for (float& b : s.border) b = d.border;
  return s;
}

// These colours are shared between rows, so changing one recolours all its users: this yellow
// serves the default bird, the star, the glow and the energy icon.
constexpr Color kYellow{1.0f, 0.82f, 0.2f};
constexpr Color kOrange{1.0f, 0.55f, 0.15f};
constexpr Color kGreen{0.32f, 0.74f, 0.26f};
constexpr Color kGold{0.96f, 0.78f, 0.18f};
constexpr Color kWhite{1, 1, 1};
// Also the colour of the wrecked bus frames, which sets them apart from the red bus.
constexpr Color kGrey{0.6f, 0.62f, 0.66f};
constexpr Color kSteel{0.62f, 0.68f, 0.78f};
constexpr Color kCream{0.98f, 0.93f, 0.8f};
constexpr Color kRed{0.88f, 0.22f, 0.2f};
constexpr Color kBlue{0.25f, 0.5f, 0.92f};
constexpr Color kCyan{0.3f, 0.86f, 0.95f};
constexpr Color kPurple{0.62f, 0.35f, 0.85f};
constexpr Color kBrown{0.62f, 0.45f, 0.25f};
constexpr Color kSkyBar{0.45f, 0.62f, 0.78f};
// Button faces, dark enough that a white label reads on them at 3:1 or better.
constexpr Color kButtonGreen{0.2f, 0.55f, 0.16f};
// By the WCAG formula a white label has a contrast of about 3.4:1 on this orange but only about
// 2.3:1 on kOrange, so the two are not interchangeable.
constexpr Color kButtonOrange{0.88f, 0.4f, 0.06f};
constexpr Color kButtonGrey{0.42f, 0.44f, 0.48f};

// For the upper pipe halves: the sprite's position is the opening, and the pipe rises from it.
constexpr Vector2 kBottomPivot{0.5f, 0.0f};
// For the lower halves, which hang down from their opening.
constexpr Vector2 kTopPivot{0.5f, 1.0f};

const std::vector<Def>& Defs() {
  // Frames and overlays that belong together share a size, and should keep doing so: every bus
  // frame is 1400 x 500, and egg_crack is 300 x 380 like the eggs it fits over. Wing frames 0 and
  // 2 mirror their pivots, 0.2 and 0.8, so one wing reaches up from the joint and the other down.
  static const std::vector<Def> defs = {
      // Birds: body, wing frames (up, mid, down, mid), skins, the lobby icon.
      {"bird", "bird", 200, 150, kYellow},
      {"bird_red", "bird", 200, 150, kRed},
      {"bird_blue", "bird", 200, 150, kBlue},
      {"bird_green", "bird", 200, 150, kGreen},
      {"bird_wing_0", "wing", 110, 80, kOrange, {0.5f, 0.2f}},
      {"bird_wing_1", "wing", 110, 60, kOrange},
      {"bird_wing_2", "wing", 110, 80, kOrange, {0.5f, 0.8f}},
      {"bird_wing_3", "wing", 110, 60, kOrange},
      {"bird_icon", "bird", 80, 60, kYellow},
      {"helmet", "helmet", 170, 110, kSteel},
      {"gravestone", "rounded", 120, 160, kGrey},
      {"flash", "flash", 200, 200, kWhite},
      {"rekt", "round", 120, 120, kRed, {0.5f, 0.5f}, "X"},
      {"badge_ready", "round", 120, 120, kGold, {0.5f, 0.5f}, "!"},
      // Pipes: the halves reach away from the opening (pivot at the opening edge).
      {"pipe_top", "pipe", 300, 2400, kGreen, kBottomPivot},
      {"pipe_bottom", "pipe", 300, 2400, kGreen, kTopPivot},
      {"pipe_body", "rect", 260, 100, kGreen, {0.5f, 0.5f}, "", 10},
      {"pipe_finish_top", "pipe", 300, 2400, kGold, kBottomPivot},
      {"pipe_finish_bottom", "pipe", 300, 2400, kGold, kTopPivot},
      {"finish_line", "checker", 120, 1400, kWhite},
      // Scenery.
      {"ground", "ground", 1200, 320, kBrown},
      {"background_bar", "bar", 400, 1400, kSkyBar},
      {"cloud", "cloud", 600, 300, kWhite.WithAlpha(0.95f)},
      {"wind_streak", "streak", 300, 24, kWhite.WithAlpha(0.7f)},
      {"bus", "bus", 1400, 500, kRed},
      {"bus_open_0", "bus_door_1", 1400, 500, kRed},
      {"bus_open_1", "bus_door_2", 1400, 500, kRed},
      {"bus_open_2", "bus_door_3", 1400, 500, kRed},
      {"bus_crash_0", "bus_wreck_1", 1400, 500, kGrey},
      {"bus_crash_1", "bus_wreck_2", 1400, 500, kGrey},
      // Pickups and rewards.
      {"feather", "feather", 100, 160, Color{0.85f, 0.92f, 1.0f}},
      {"gem", "gem", 120, 120, kCyan},
      {"coin", "round", 100, 100, kGold},
      {"star", "star", 100, 100, kYellow},
      {"confetti", "star", 40, 40, Color{1.0f, 0.45f, 0.7f}},
      {"egg", "egg", 300, 380, kCream},
      {"egg_1", "egg", 300, 380, Color{0.7f, 0.9f, 0.6f}},
      {"egg_2", "egg", 300, 380, Color{0.6f, 0.75f, 1.0f}},
      {"egg_3", "egg", 300, 380, Color{0.85f, 0.6f, 1.0f}},
      {"egg_4", "egg", 300, 380, kGold},
      {"egg_crack", "crack", 300, 380, Color{0.35f, 0.25f, 0.15f}},
      {"egg_shadow", "round", 300, 80, Color{0, 0, 0, 0.3f}},
      {"smoke", "round", 200, 200, Color{0.9f, 0.9f, 0.9f, 0.7f}},
      {"glow", "flash", 400, 400, kYellow.WithAlpha(0.6f)},
      {"shine", "rect", 80, 400, kWhite.WithAlpha(0.5f)},
      {"trophy", "gem", 160, 160, kGold, {0.5f, 0.5f}, "T"},
      // One trophy per rank family, in the family's colour with its initial.
      {"trophy_bronze", "round", 160, 160, Color{0.80f, 0.50f, 0.20f}, {0.5f, 0.5f}, "B"},
      {"trophy_silver", "round", 160, 160, Color{0.75f, 0.75f, 0.80f}, {0.5f, 0.5f}, "S"},
      {"trophy_gold", "star", 160, 160, kGold, {0.5f, 0.5f}, "G"},
      {"trophy_emerald", "gem", 160, 160, Color{0.15f, 0.75f, 0.45f}, {0.5f, 0.5f}, "E"},
      {"trophy_diamond", "gem", 160, 160, Color{0.45f, 0.85f, 1.0f}, {0.5f, 0.5f}, "D"},
      {"trophy_hacker", "star", 160, 160, Color{0.60f, 0.20f, 0.90f}, {0.5f, 0.5f}, "H"},
      // Icons (the inline text sprites: feather 0, gem 1, points 4).
      {"icon_feather", "icon", 64, 64, Color{0.85f, 0.92f, 1.0f}, {0.5f, 0.5f}, "F"},
      {"icon_gem", "icon", 64, 64, kCyan, {0.5f, 0.5f}, "G"},
      {"icon_points", "icon", 64, 64, kGold, {0.5f, 0.5f}, "P"},
      {"icon_helmet", "icon", 64, 64, kSteel, {0.5f, 0.5f}, "H"},
      {"icon_energy", "icon", 64, 64, kYellow, {0.5f, 0.5f}, "E"},
      {"icon_music_on", "icon", 96, 96, kGreen, {0.5f, 0.5f}, "M"},
      {"icon_music_off", "icon", 96, 96, kGrey, {0.5f, 0.5f}, "M"},
      {"icon_home", "icon", 96, 96, kOrange, {0.5f, 0.5f}, "H"},
      {"icon_shop", "icon", 96, 96, kPurple, {0.5f, 0.5f}, "S"},
      {"icon_earn", "icon", 96, 96, kGold, {0.5f, 0.5f}, "E"},
      {"icon_nest", "icon", 96, 96, kBrown, {0.5f, 0.5f}, "N"},
      {"icon_map", "icon", 96, 96, kBlue, {0.5f, 0.5f}, "Q"},
      {"icon_share", "icon", 96, 96, kBlue, {0.5f, 0.5f}, "<"},
      {"icon_check", "icon", 64, 64, kGreen, {0.5f, 0.5f}, "V"},
      {"icon_lock", "icon", 64, 64, kGrey, {0.5f, 0.5f}, "L"},
      {"icon_close", "icon", 64, 64, kRed, {0.5f, 0.5f}, "X"},
      {"icon_arrow", "icon", 64, 64, kWhite, {0.5f, 0.5f}, ">"},
      // Buttons and panels (sliced).
      {"button", "rounded", 300, 120, kButtonGreen, {0.5f, 0.5f}, "", 36},
      {"button_on", "rounded", 300, 120, kButtonOrange, {0.5f, 0.5f}, "", 36},
      {"button_off", "rounded", 300, 120, kButtonGrey, {0.5f, 0.5f}, "", 36},
      {"button_play", "rounded", 400, 160, kButtonGreen, {0.5f, 0.5f}, ">", 48},
      {"button_home_0", "rounded", 120, 120, kButtonGreen, {0.5f, 0.5f}, "H", 30},
      {"button_home_1", "rounded", 120, 120, kPurple, {0.5f, 0.5f}, "H", 30},
      {"button_home_2", "rounded", 120, 120, Color{0.2f, 0.5f, 0.2f}, {0.5f, 0.5f}, "H", 30},
      {"button_home_3", "rounded", 120, 120, kBrown, {0.5f, 0.5f}, "H", 30},
      {"button_home_4", "rounded", 120, 120, kButtonOrange, {0.5f, 0.5f}, "H", 30},
      {"panel", "rounded", 400, 400, Color{0.98f, 0.96f, 0.9f}, {0.5f, 0.5f}, "", 48},
      {"white", "rect", 8, 8, kWhite, {0.5f, 0.5f}, "", 2},
      {"slider_fill", "rounded", 200, 40, kGreen, {0.5f, 0.5f}, "", 18},
  };
  return defs;
}

}  // namespace

// The list is built on the first call and then kept, so the returned reference stays valid while
// the program runs.
const std::vector<Sprite>& PlaceholderSprites() {
  // The lambda is called on the spot, which lets the loops fill a list that is const afterwards.
  static const std::vector<Sprite> sprites = [] {
    std::vector<Sprite> out;
    // Table rows come first, in table order, followed by digit_0 to digit_9.
    for (const Def& d : Defs()) out.push_back(Build(d));
    for (int digit = 0; digit <= 9; ++digit) {
      const std::string n = std::to_string(digit);
      // The size of 60 x 90 is the one at which InDigit's upright and level strokes are equally
      // thick. Name and label are set on the Sprite after Build: Def holds bare pointers, and one
      // into a temporary string would dangle.
      Def d{"", "digit", 60, 90, kWhite, {0.5f, 0.5f}, ""};
      Sprite s = Build(d);
      s.name = "digit_" + n;
      // The digit painter reads its figure from the label, not from the name.
      s.label = n;
      out.push_back(std::move(s));
    }
    return out;
  }();
  return sprites;
}

}  // namespace tuvari
