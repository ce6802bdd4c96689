#include "services/recording_share_sheet.h"

#include "engine/core/engine.h"

namespace tuvari {

RecordingShareSheet::RecordingShareSheet() = default;

RecordingShareSheet::~RecordingShareSheet() { *alive_ = false; }

void RecordingShareSheet::Share(ShareContent content, ResultCallback done) {
  shares.push_back(std::move(content));
  Engine* engine = Engine::Current();
  if (!engine || !done) return;
  engine->Post([alive = alive_, done = std::move(done), result = answer] {
    if (*alive) done(result, "");
  });
}

}  // namespace tuvari
