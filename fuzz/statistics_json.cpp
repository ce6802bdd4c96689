// The "_GameTracker" statistics object of a profile. What the tracker keeps
// must survive its own save and load unchanged, in the culture it was written in.
#include "engine/platform/json.h"
#include "fuzz/support/fuzz_support.h"
#include "player/game_tracker.h"
#include "player/player_hooks.h"
#include "player/stat_type.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<JsonValue> node = fuzz::JsonInCulture(data, size);
  if (!node) return 0;
  const std::shared_ptr<GameTracker> tracker = GameTracker::FromJSON(*node);
  const std::string first = Json::Write(tracker->ToJSON());
  const std::optional<JsonValue> saved = Json::Parse(first);
  if (!saved) fuzz::Fail("the saved statistics are no JSON", first);
  const std::string second = Json::Write(GameTracker::FromJSON(*saved)->ToJSON());
  if (first != second) fuzz::Fail("statistics change on save and load", first, second);
  // The lazy reset compares the clock with each stat's dates.
  for (DateTime clock : {DateTime::MinValue(), DateTime::Of(2025, 3, 4, 5, 6, 7), DateTime::MaxValue()}) {
    ServerClock::server_time_utc = clock;
    for (int type = 0; type < StatTypeCount; ++type) tracker->GetStatValue(static_cast<StatType>(type));
  }
  ServerClock::Reset();
  return 0;
}
