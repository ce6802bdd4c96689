#pragma once
#include <cstddef>
#include <deque>
#include <memory>

#include "services/share_sheet.h"

namespace tuvari {

// The share sheet of this build: it keeps the latest shares (a long session
// shares many pictures, which go with their shares) and answers at the next
// main-thread turn that it cannot tell whether anything was shared.
class RecordingShareSheet : public ShareSheet {
 public:
  static constexpr std::size_t kKeptShares = 8;

  RecordingShareSheet();
  ~RecordingShareSheet() override;

  // The latest kKeptShares shares, oldest first.
  std::deque<ShareContent> shares;
  // Every share handed over since the sheet was made.
  int shareCount = 0;
  ShareResult answer = ShareResult::Unknown;

  void Share(ShareContent content, ResultCallback done) override;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tuvari
