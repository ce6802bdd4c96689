#include "player/tester.h"

#include "engine/platform/log.h"
#include "engine/platform/text_format.h"
#include "player/enums.h"

namespace tuvari {
namespace {

// The trophy egg's base feathers at a rank.
int TrophyEggFeathers(int rank) { return rank * 50 + 100; }

}  // namespace

void Tester::Start() {
  for (int rank = 0; rank < Enums::RankCount; ++rank) {
    const int feathers = TrophyEggFeathers(rank);
    Log::Info(FormatText("Rank: {0}, Total Feathers: {1}, Total Points: {2}",
                         {NameOf(static_cast<Enums::Rank>(rank)), feathers, feathers}));
  }
}

}  // namespace tuvari
