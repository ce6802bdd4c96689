/*
 * Builds the share messages from three fixed openings, each joined by one space to a line that may
 * carry a score. CardText picks the pair by index, and NestText reuses card 0, so rewording that
 * card changes the nest text as well.
 */
#include "services/share_texts.h"

namespace tuvari {
namespace {

// These strings are built during static initialisation, so a static initialiser in another file
// must not call the functions below.
const std::string kOnMobile = "Tuvari Bird is out now on mobile at the Epic Games Store!";
const std::string kAtTheStore = "Tuvari Bird is out now at the Epic Games Store!";
const std::string kWithNewWorlds = "Tuvari Bird is out now at the Epic Games Store with new worlds!";

std::string Joined(const std::string& opening, const std::string& line) { return opening + " " + line; }

}  // namespace

std::string ShareTexts::CardText(int index, int bestScore) {
  const std::string best = std::to_string(bestScore);
  switch (index) {
    case 0: return Joined(kOnMobile, "Can you beat my score of " + best + "? Download here to play!");
    case 1: return Joined(kOnMobile, "Can you beat my score of " + best + "? Download to play!");
    // Cards 2 and 3 name a game mode instead of a score, so bestScore has no effect on them.
    case 2: return Joined(kAtTheStore, "I\u2019m playing in classic mode now. Download and join me!");
    case 3: return Joined(kWithNewWorlds, "I\u2019m playing in quest mode right now. Download and join me!");
    default: return "";
  }
}

std::string ShareTexts::NestText(int bestScore) { return CardText(0, bestScore); }

std::string ShareTexts::AchievementText(int runScore) {
  return Joined(kOnMobile, "I just scored " + std::to_string(runScore) + " pipes, can you beat that?");
}

}  // namespace tuvari
