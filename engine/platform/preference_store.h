#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tuvari {

// Typed key-value preferences (32-bit int, float, text). Values live in
// memory; Save writes them out. A key holds one type at a time: setting it
// with another type replaces the old value, and reading it as another type
// gives the default.
//
// File-backed stores keep one JSON document (see docs/platform.md), replaced
// atomically on each save so that a crash leaves the old or the new file. A
// missing file is an empty store; an unreadable or malformed one is moved
// aside with a ".corrupt" suffix, a warning is logged and the store starts empty.
class PreferenceStore {
 public:
  // In memory only: Save keeps nothing.
  PreferenceStore();
  // Loads `file` now; later saves replace it.
  static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& file);

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the values when they changed since the last save. False, with a
  // warning in the log, when the file could not be written; the values stay
  // in memory and the next save tries again.
  bool Save();
  const std::optional<std::filesystem::path>& FilePath() const { return file_; }
  // The document that Save writes.
  std::string ToJson() const;

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void Load();
  bool Apply(std::string_view text);
  void Put(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
  std::optional<std::filesystem::path> file_;
  bool dirty_ = false;
};

}  // namespace tuvari
