/*
 * Holds the access point to the installed online services and turns result codes into text for
 * logs. Current and Install must go through the same alias, because each InstalledService pair has
 * a slot of its own.
 */
#include "services/online_services.h"

#include "services/installed_service.h"
#include "services/stand_in_online_services.h"

namespace tuvari {
namespace {

using Installed = InstalledService<OnlineServices, StandInOnlineServices>;

}  // namespace

OnlineServices& OnlineServices::Current() { return Installed::Current(); }

// Destroys the service installed before, so references taken from Current must not be kept across
// this call.
void OnlineServices::Install(std::unique_ptr<OnlineServices> service) { Installed::Install(std::move(service)); }

std::string_view NameOf(EosResult result) {
  switch (result) {
    case EosResult::Success: return "Success";
    case EosResult::NoConnection: return "NoConnection";
    case EosResult::InvalidCredentials: return "InvalidCredentials";
    case EosResult::InvalidUser: return "InvalidUser";
    case EosResult::InvalidAuth: return "InvalidAuth";
    case EosResult::InvalidParameters: return "InvalidParameters";
    case EosResult::AccessDenied: return "AccessDenied";
    case EosResult::NotFound: return "NotFound";
    case EosResult::Canceled: return "Canceled";
    case EosResult::TimedOut: return "TimedOut";
    case EosResult::UnexpectedError: return "UnexpectedError";
  }
  // Reached only by a value outside the enumerators.
  return "UnexpectedError";
}

}  // namespace tuvari
