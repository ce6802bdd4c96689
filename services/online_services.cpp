#include "services/online_services.h"

#include "services/stand_in_online_services.h"

namespace tuvari {
namespace {

std::unique_ptr<OnlineServices>& Installed() {
  static std::unique_ptr<OnlineServices> services;
  return services;
}

}  // namespace

OnlineServices& OnlineServices::Current() {
  std::unique_ptr<OnlineServices>& services = Installed();
  if (!services) services = std::make_unique<StandInOnlineServices>();
  return *services;
}

void OnlineServices::Install(std::unique_ptr<OnlineServices> services) { Installed() = std::move(services); }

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
  return "UnexpectedError";
}

}  // namespace tuvari
