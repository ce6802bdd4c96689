#include "services/share_sheet.h"

#include "services/recording_share_sheet.h"

namespace tuvari {
namespace {

std::unique_ptr<ShareSheet>& Installed() {
  static std::unique_ptr<ShareSheet> sheet;
  return sheet;
}

}  // namespace

std::string_view NameOf(ShareResult result) {
  switch (result) {
    case ShareResult::Unknown: return "Unknown";
    case ShareResult::Shared: return "Shared";
    case ShareResult::NotShared: return "NotShared";
  }
  return "Unknown";
}

ShareSheet& ShareSheet::Current() {
  std::unique_ptr<ShareSheet>& sheet = Installed();
  if (!sheet) sheet = std::make_unique<RecordingShareSheet>();
  return *sheet;
}

void ShareSheet::Install(std::unique_ptr<ShareSheet> sheet) { Installed() = std::move(sheet); }

}  // namespace tuvari
