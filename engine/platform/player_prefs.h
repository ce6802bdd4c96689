#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/preference_store.h"

namespace tuvari {

// The process's preference store, for code without a store of its own. Until
// a store is installed (the app installs the file-backed one at start-up) it
// is an in-memory store, so tests need no set-up.
class PlayerPrefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Flushes the store (see PreferenceStore::Save).
  static bool Save();

  static void Install(std::unique_ptr<PreferenceStore> store);
  // Replaces the store with a fresh, empty in-memory one (tests).
  static void InstallInMemory();
  static PreferenceStore& Store();
};

}  // namespace tuvari
