// tuvari-save-check DATA_DIR [STATE_FILE]: checks the save in a data folder
// with the game's own readers (see SaveCheck). With STATE_FILE, the totals of
// the last check are read from it and, when this check passes, replaced.
// Prints one line; exit 0 when the save is sound, 1 when not, 2 on bad use.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/save_check.h"
#include "engine/platform/file_io.h"
#include "engine/platform/log.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: tuvari-save-check DATA_DIR [STATE_FILE]\n", stderr);
    return 2;
  }
  tuvari::Log::SetSink(tuvari::Log::Sink::None);
  const std::filesystem::path dir = argv[1];
  std::optional<tuvari::SaveTotals> previous;
  if (argc == 3) {
    // The soak's own few lines of totals.
    constexpr size_t kMaxStateBytes = size_t{1} << 20;
    if (std::optional<std::string> text = tuvari::FileIo::ReadAll(argv[2], kMaxStateBytes))
      previous = tuvari::SaveTotals::FromText(*text);
  }
  const tuvari::SaveCheck check = tuvari::SaveCheck::Of(dir, previous);
  if (!check.Ok()) {
    for (const std::string& problem : check.problems) std::printf("save-check: FAIL %s\n", problem.c_str());
    return 1;
  }
  if (argc == 3) std::ofstream(argv[2], std::ios::trunc) << check.totals.ToText();
  const tuvari::SaveTotals& totals = check.totals;
  std::printf("save-check: ok deaths=%lld pipes=%lld best=%lld tracker-death-lag=%lld\n", totals.Count("totalDeaths"),
              totals.Count("totalPipesPassed"), totals.Count("_BestPipeScoreOG"), totals.TrackerDeathLag());
  return 0;
}
