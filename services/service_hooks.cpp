/*
 * Forwards each call to its installed hook. The emptiness tests matter because calling an empty
 * std::function throws std::bad_function_call. The hooks are static, so the whole program shares
 * them and they stay installed until replaced or Reset.
 */
#include "services/service_hooks.h"

namespace tuvari {

void ServiceHooks::HideProcessingPanel() {
  if (hideProcessingPanel) hideProcessingPanel();
}

bool ServiceHooks::IsDevicePromptActive() { return isDevicePromptActive && isDevicePromptActive(); }

void ServiceHooks::ShowShutdownNotice(const std::string& message) {
  if (showShutdownNotice) showShutdownNotice(message);
}

void ServiceHooks::LoadNews() {
  if (loadNews) loadNews();
}

void ServiceHooks::ShareSuccessful() {
  if (shareSuccessful) shareSuccessful();
}

void ServiceHooks::ShowNavigation() {
  if (showNavigation) showNavigation();
}

void ServiceHooks::Reset() {
  hideProcessingPanel = nullptr;
  isDevicePromptActive = nullptr;
  showShutdownNotice = nullptr;
  loadNews = nullptr;
  shareSuccessful = nullptr;
  showNavigation = nullptr;
}

}  // namespace tuvari
