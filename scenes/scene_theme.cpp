/*
 * Keeps a fixed table of scene looks and finds one by its name. The table is built on the first
 * lookup and shared by later ones; a caller gets a copy, so changing it leaves the table as it
 * was.
 */
#include "scenes/scene_theme.h"

#include <array>

namespace tuvari {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

// The classic scene, the quest worlds in their theme order, then the race.
const std::array<SceneTheme, 7>& Themes() {
  // Entries are filled by position: name, game type, sky, pipes, ground, bars. The last four share
  // one type, so reordering those fields in SceneTheme would swap tints without a compile error.
  static const std::array<SceneTheme, 7> themes = {{
      {"Trophy", Enums::GameTypes::RealOG, {0.36f, 0.72f, 0.86f, 1}, kWhite, kWhite, kWhite},
      {"OG", Enums::GameTypes::Original, {0.42f, 0.76f, 0.9f, 1}, kWhite, kWhite, kWhite},
      {"Retro",
       Enums::GameTypes::Original,
       {0.3f, 0.22f, 0.45f, 1},
       {1, 0.6f, 1, 1},
       {0.8f, 0.7f, 1, 1},
       {0.9f, 0.5f, 0.9f, 1}},
      {"Forest",
       Enums::GameTypes::Original,
       {0.28f, 0.5f, 0.36f, 1},
       {0.7f, 1, 0.7f, 1},
       {0.6f, 0.9f, 0.5f, 1},
       {0.5f, 0.8f, 0.5f, 1}},
      {"SteamPunk",
       Enums::GameTypes::Original,
       {0.5f, 0.42f, 0.34f, 1},
       {0.9f, 0.75f, 0.5f, 1},
       {0.75f, 0.6f, 0.45f, 1},
       {0.8f, 0.65f, 0.45f, 1}},
      {"Cactus",
       Enums::GameTypes::Original,
       {0.95f, 0.78f, 0.5f, 1},
       {0.85f, 1, 0.6f, 1},
       {1, 0.85f, 0.55f, 1},
       {1, 0.9f, 0.7f, 1}},
      {"Rivals", Enums::GameTypes::Rivals, {0.4f, 0.7f, 0.95f, 1}, kWhite, kWhite, kWhite},
  }};
  return themes;
}

}  // namespace

// The match is exact, case included: "Retro" finds its entry, "retro" gives nullopt.
std::optional<SceneTheme> SceneTheme::Of(std::string_view sceneName) {
  for (const SceneTheme& theme : Themes())
    if (theme.name == sceneName) return theme;
  return std::nullopt;
}

}  // namespace tuvari
