#include "engine/platform/preference_store.h"

#include <cmath>
#include <limits>

#include "engine/platform/file_io.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

constexpr int kFormatVersion = 1;
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// JSON has no NaN or infinity; those floats are written as these texts.
JsonValue FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const JsonValue& node) {
  if (node.is_number()) return Json::AsFloat(node);
  if (!node.is_string()) return std::nullopt;
  const std::string& text = node.get_ref<const std::string&>();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

std::optional<int32_t> IntFromJson(const JsonValue& node) {
  if (!node.is_number_integer()) return std::nullopt;
  int64_t value = node.get<int64_t>();
  if (node.is_number_unsigned() && node.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

const JsonValue& OrEmpty(const JsonValue* section) {
  static const JsonValue empty = JsonValue::object();
  return section ? *section : empty;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& file) {
  auto store = std::make_unique<PreferenceStore>();
  store->file_ = file;
  store->Load();
  return store;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<int32_t>(found->second)) return defaultValue;
  return std::get<int32_t>(found->second);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<float>(found->second)) return defaultValue;
  return std::get<float>(found->second);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) return std::string(defaultValue);
  return std::get<std::string>(found->second);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

void PreferenceStore::Put(std::string_view key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
  dirty_ = true;
}

std::string PreferenceStore::ToJson() const {
  JsonValue ints = JsonValue::object();
  JsonValue floats = JsonValue::object();
  JsonValue strings = JsonValue::object();
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value)) ints[key] = *i;
    if (const auto* f = std::get_if<float>(&value)) floats[key] = FloatToJson(*f);
    if (const auto* s = std::get_if<std::string>(&value)) strings[key] = *s;
  }
  JsonValue document = JsonValue::object();
  document["format"] = kFormatVersion;
  document[kInts] = std::move(ints);
  document[kFloats] = std::move(floats);
  document[kStrings] = std::move(strings);
  return Json::Write(document);
}

bool PreferenceStore::Save() {
  if (!dirty_) return true;
  if (!file_) {
    dirty_ = false;
    return true;
  }
  std::error_code error;
  if (!FileIo::WriteAtomic(*file_, ToJson(), &error)) {
    Log::Warning("Preferences could not be saved to " + file_->string() + ": " + error.message());
    return false;
  }
  dirty_ = false;
  return true;
}

void PreferenceStore::Load() {
  FileIo::RemoveStaleTemporaries(*file_);
  std::error_code error;
  std::optional<std::string> text = FileIo::ReadAll(*file_, &error);
  if (!text && error == std::errc::no_such_file_or_directory) return;
  if (text && Apply(*text)) return;
  values_.clear();
  std::optional<std::filesystem::path> aside = FileIo::KeepAside(*file_, ".corrupt");
  std::string where = aside ? "kept as " + aside->string() : "could not be moved aside";
  Log::Warning("Preference file " + file_->string() + " was unreadable (" + where + "); starting with empty preferences.");
}

// Fills the values from a document; false when any part of it is malformed.
bool PreferenceStore::Apply(std::string_view text) {
  std::optional<JsonValue> document = Json::Parse(text);
  if (!document || !document->is_object()) return false;
  const JsonValue* ints = Json::Member(*document, kInts);
  const JsonValue* floats = Json::Member(*document, kFloats);
  const JsonValue* strings = Json::Member(*document, kStrings);
  for (const JsonValue* section : {ints, floats, strings}) {
    if (section && !section->is_object()) return false;
  }
  for (const auto& [key, node] : OrEmpty(ints).items()) {
    std::optional<int32_t> value = IntFromJson(node);
    if (!value) return false;
    values_[key] = *value;
  }
  for (const auto& [key, node] : OrEmpty(floats).items()) {
    std::optional<float> value = FloatFromJson(node);
    if (!value) return false;
    values_[key] = *value;
  }
  for (const auto& [key, node] : OrEmpty(strings).items()) {
    if (!node.is_string()) return false;
    values_[key] = node.get<std::string>();
  }
  return true;
}

}  // namespace tuvari
