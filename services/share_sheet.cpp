/*
 * Gives share results their names and passes the access to the current sheet on to
 * InstalledService.
 */
#include "services/share_sheet.h"

#include "services/installed_service.h"
#include "services/recording_share_sheet.h"

namespace tuvari {
namespace {

using Installed = InstalledService<ShareSheet, RecordingShareSheet>;

}  // namespace

std::string_view NameOf(ShareResult result) {
  switch (result) {
    case ShareResult::Unknown: return "Unknown";
    case ShareResult::Shared: return "Shared";
    case ShareResult::NotShared: return "NotShared";
  }
  // Reached by a value outside the enumerators, which a cast can produce; without it the function
  // would end without returning a string.
  return "Unknown";
}

ShareSheet& ShareSheet::Current() { return Installed::Current(); }

void ShareSheet::Install(std::unique_ptr<ShareSheet> service) { Installed::Install(std::move(service)); }

}  // namespace tuvari
