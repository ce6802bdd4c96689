#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace tuvari {

// How a file-backed store reaches its file.
struct PreferenceFileOptions {
  using Reader = std::function<std::optional<std::string>(const std::filesystem::path&, std::error_code*)>;
  using Writer = std::function<bool(const std::filesystem::path&, std::string_view, std::error_code*)>;

  // Keys that start with this text are logged with it hidden (a secret key prefix).
  std::string secretKeyPrefix;
  // The file reads and writes; empty means FileIo (tests put faults here).
  Reader read;
  Writer write;
};

// Typed key-value preferences (32-bit int, float, text). Values live in
// memory; Save writes them out. A key holds one type at a time: setting it
// with another type replaces the old value, and reading it as another type
// gives the default.
//
// File-backed stores keep one JSON document (see docs/platform.md), replaced
// atomically on each save so that a crash leaves the old or the new file.
// Loading keeps every entry it can read: an entry of the wrong kind, or one
// nested too deep, is skipped with a warning naming its key. A missing file
// is an empty store; a file that is not a JSON object is moved aside with a
// ".corrupt" suffix; a file that cannot be read, is no regular file or is
// larger than kMaxFileBytes is left alone and never saved over. A newer
// game's file is copied aside with a ".format-<N>" suffix before this game
// reads what it knows of it.
class PreferenceStore {
 public:
  // Far above any real save: the profile entry is a few kilobytes.
  static constexpr size_t kMaxFileBytes = size_t{64} << 20;

  // In memory only: Save keeps nothing.
  PreferenceStore();
  // Loads `file` now; later saves replace it.
  static std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& file,
                                                   PreferenceFileOptions options = {});

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the values when they changed since the last save. False when the
  // file could not be written (the values stay in memory and the next save
  // tries again) or is not written because it could not be read at start-up.
  // Each cause of failure is logged once until a save succeeds again.
  bool Save();
  const std::optional<std::filesystem::path>& FilePath() const { return file_; }
  // The document that Save writes.
  std::string ToJson() const;
  // Adds the entries of a document's text, skipping those of the wrong kind
  // with a warning that names the key. False, with nothing added, when the
  // text is not a JSON object.
  bool ReadDocument(std::string_view text);
  // Keys that start with this text are logged with it hidden.
  void SetSecretKeyPrefix(std::string prefix) { options_.secretKeyPrefix = std::move(prefix); }

  // Holds back Save calls while it lives, so that several flushes make one
  // atomic write. Finish writes once if any Save was held back; a batch that
  // is dropped without Finish (an exception) writes nothing and leaves the
  // changes for the next save.
  class Batch {
   public:
    explicit Batch(PreferenceStore& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    bool Finish();

   private:
    PreferenceStore& store_;
    bool open_ = true;
  };

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void Load();
  void ReadGroups(const nlohmann::ordered_json& document);
  void CopyNewerFormatAside(const nlohmann::ordered_json& document, std::string_view text);
  void RefuseSaves(const std::error_code& error);
  bool Write();
  void ReportFailure(const std::error_code& error);
  void Put(std::string_view key, Value value);
  std::string Shown(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
  std::optional<std::filesystem::path> file_;
  PreferenceFileOptions options_;
  bool dirty_ = false;
  bool savesRefused_ = false;  // the file could not be read: never replace it
  std::set<std::error_code> reportedFailures_;
  int batchDepth_ = 0;
  bool heldBack_ = false;
};

}  // namespace tuvari
