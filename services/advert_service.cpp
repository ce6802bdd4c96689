/*
 * Gives the game its one advert service and turns the service's enums into fixed names for log
 * lines. Current and Install go through the same InstalledService holder, so a service installed
 * there is the one later callers work with. The NameOf overloads are chosen by enum type and
 * return views of string literals, which stay valid for the whole run.
 */
#include "services/advert_service.h"

#include "services/installed_service.h"
#include "services/scripted_advert_service.h"

namespace tuvari {
namespace {

using Installed = InstalledService<AdvertService, ScriptedAdvertService>;

}  // namespace

AdvertService& AdvertService::Current() { return Installed::Current(); }

// The caller gives up ownership: the pointer is taken by value and moved on into the holder.
void AdvertService::Install(std::unique_ptr<AdvertService> service) { Installed::Install(std::move(service)); }

std::string_view NameOf(AdvertInitializationError value) {
  switch (value) {
    case AdvertInitializationError::Unknown: return "UNKNOWN";
    case AdvertInitializationError::InternalError: return "INTERNAL_ERROR";
    case AdvertInitializationError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdvertInitializationError::AdBlockerDetected: return "AD_BLOCKER_DETECTED";
  }
  return "UNKNOWN";
}

std::string_view NameOf(AdvertLoadError value) {
  switch (value) {
    case AdvertLoadError::InitializeFailed: return "INITIALIZE_FAILED";
    case AdvertLoadError::InternalError: return "INTERNAL_ERROR";
    case AdvertLoadError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdvertLoadError::NoFill: return "NO_FILL";
    case AdvertLoadError::Timeout: return "TIMEOUT";
    case AdvertLoadError::Unknown: return "UNKNOWN";
  }
  // Reached only by a value that matches no enumerator, such as 6 cast to AdvertLoadError, whose
  // enumerators run from 0 to 5.
  return "UNKNOWN";
}

std::string_view NameOf(AdvertShowError value) {
  switch (value) {
    case AdvertShowError::NotInitialized: return "NOT_INITIALIZED";
    case AdvertShowError::NotReady: return "NOT_READY";
    case AdvertShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
    case AdvertShowError::InvalidArgument: return "INVALID_ARGUMENT";
    case AdvertShowError::NoConnection: return "NO_CONNECTION";
    case AdvertShowError::AlreadyShowing: return "ALREADY_SHOWING";
    case AdvertShowError::InternalError: return "INTERNAL_ERROR";
    case AdvertShowError::Timeout: return "TIMEOUT";
    case AdvertShowError::Unknown: return "UNKNOWN";
  }
  return "UNKNOWN";
}

// Both Skipped and Completed arrive through OnShowComplete, where AdsManager logs the name and
// loads the next advert either way.
std::string_view NameOf(AdvertShowCompletionState value) {
  switch (value) {
    case AdvertShowCompletionState::Skipped: return "SKIPPED";
    case AdvertShowCompletionState::Completed: return "COMPLETED";
    case AdvertShowCompletionState::Unknown: return "UNKNOWN";
  }
  return "UNKNOWN";
}

}  // namespace tuvari
