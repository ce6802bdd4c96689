/*
 * Keeps a bounded queue of shares and posts a fixed answer to the engine's main thread, behind a
 * shared flag that the destructor clears.
 */
#include "services/recording_share_sheet.h"

#include "engine/core/engine.h"

namespace tuvari {

RecordingShareSheet::RecordingShareSheet() = default;

RecordingShareSheet::~RecordingShareSheet() { *alive_ = false; }

void RecordingShareSheet::Share(ShareContent content, ResultCallback done) {
  ++shareCount;
  shares.push_back(std::move(content));
  if (shares.size() > kKeptShares) shares.pop_front();
  Engine* engine = Engine::Current();
  if (!engine || !done) return;
  // The answer is copied here, so changing it later does not alter a reply already posted.
  engine->Post([alive = alive_, done = std::move(done), result = answer] {
    if (*alive) done(result, "");
  });
}

}  // namespace tuvari
