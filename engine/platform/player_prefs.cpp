/*
 * Forwards static preference calls to one process-wide store held in a function-local static
 * pointer. Each call goes through Store(), which creates an empty in-memory store when none is
 * there yet. Installing swaps the pointer and destroys the previous store, together with changes
 * it had not saved.
 */
#include "engine/platform/player_prefs.h"

namespace tuvari {
namespace {

std::unique_ptr<PreferenceStore>& Installed() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

}  // namespace

PreferenceStore& PlayerPrefs::Store() {
  auto& store = Installed();
  if (!store) store = std::make_unique<PreferenceStore>();
  return *store;
}

// References obtained earlier from Store() dangle after this. Installing a null pointer makes the
// next call create an empty in-memory store.
void PlayerPrefs::Install(std::unique_ptr<PreferenceStore> store) { Installed() = std::move(store); }
void PlayerPrefs::InstallInMemory() { Installed() = std::make_unique<PreferenceStore>(); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace tuvari
