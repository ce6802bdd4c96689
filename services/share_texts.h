#pragma once
#include <string>

namespace tuvari {

// The texts handed to the share sheet: an opening sentence announcing the
// game at the Epic Games Store, then the card's or the capture's own line.
class ShareTexts {
 public:
  static constexpr int kCardCount = 4;

  // Card 0 (Icon) to 3 (Quest); "" for any other index. `bestScore` in plain decimal.
  static std::string CardText(int index, int bestScore);
  // The capture of the nest: the best classic score.
  static std::string NestText(int bestScore);
  // The capture after a classic run: that run's score.
  static std::string AchievementText(int runScore);
};

}  // namespace tuvari
