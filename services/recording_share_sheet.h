#pragma once
#include <memory>
#include <vector>

#include "services/share_sheet.h"

namespace tuvari {

// The share sheet of this build: it keeps every share and answers at the next
// main-thread turn that it cannot tell whether anything was shared.
class RecordingShareSheet : public ShareSheet {
 public:
  RecordingShareSheet();
  ~RecordingShareSheet() override;

  std::vector<ShareContent> shares;
  ShareResult answer = ShareResult::Unknown;

  void Share(ShareContent content, ResultCallback done) override;

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tuvari
