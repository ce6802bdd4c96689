/*
 * Keeps typed values in one ordered map and moves them to and from a JSON document with one group
 * per type. Opening a file runs Load, which fills the map or leaves it empty, and sets
 * savesRefused_ when the file must not be replaced. Changes mark the store dirty; Save hands over
 * to Write unless a Batch is open, when it only notes that a save was held back. Problems at load
 * time are logged, not returned to the caller of OpenFile.
 */
#include "engine/platform/preference_store.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/platform/file_io.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

constexpr int kFormatVersion = 1;
constexpr const char* kFormat = "format";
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
  // True for signed and unsigned integers alike; 3.0 is a floating-point node and is turned down.
  if (!node.is_number_integer()) return std::nullopt;
  int64_t value = node.get<int64_t>();
  // Reading an unsigned number above INT64_MAX as int64_t wraps: 18446744073709551615 would become
  // -1 and pass the range check below, so unsigned numbers are compared as uint64_t first.
  if (node.is_number_unsigned() && node.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// ,"<name>":{"key":value,...} for the values of type T, in key order.
template <class T, class Values, class Append>
void AppendGroup(std::string& out, const char* name, const Values& values, Append append) {
  out += ",\"";
  out += name;
  out += "\":{";
  bool first = true;
  for (const auto& [key, value] : values) {
    // Null for an entry of another type, so each group walks the whole map and takes just its own
    // entries. The comma depends on `first`, not on the map position, because skipped entries may
    // come before the first one written.
    const T* typed = std::get_if<T>(&value);
    if (!typed) continue;
    if (!first) out.push_back(',');
    first = false;
    Json::AppendString(out, key);
    out.push_back(':');
    append(out, *typed);
  }
  out.push_back('}');
}

// A member nested too deep costs only itself: the groups are read member by
// member, and anything else is ignored.
std::optional<JsonValue> ParseDocument(std::string_view text) {
  std::optional<JsonValue> document = Json::ParseCuttingDeep(text);
  if (!document || !document->is_object()) return std::nullopt;
  return document;
}

// The first folder on the way to `file` that exists but is no folder, if any.
std::optional<std::filesystem::path> FileInTheWay(const std::filesystem::path& file) {
  std::error_code ignored;
  for (std::filesystem::path dir = file.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    std::filesystem::file_status status = std::filesystem::status(dir, ignored);
    if (std::filesystem::exists(status)) {
      if (std::filesystem::is_directory(status)) return std::nullopt;
      return dir;
    }
    // The parent of a root is the root itself; without this stop the loop would not end.
    if (dir == dir.parent_path()) break;
  }
  return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::OpenFile(const std::filesystem::path& file,
                                                           PreferenceFileOptions options) {
  auto store = std::make_unique<PreferenceStore>();
  store->file_ = file;
  // Load calls the reader, and also the writer when it copies a newer format aside, so both must
  // be filled in before it runs.
  if (!options.read) options.read = [](const std::filesystem::path& path, std::error_code* error) {
    return FileIo::ReadAll(path, kMaxFileBytes, error);
  };
  if (!options.write) options.write = &FileIo::WriteAtomic;
  store->options_ = std::move(options);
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
  // Deleting an absent key leaves the store unchanged, so it causes no write.
  if (found == values_.end()) return;
  values_.erase(found);
  dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

// Marks the store dirty even when the new value equals the old one. Assigning the variant replaces
// the type along with the value, which keeps a key in a single group of the document.
void PreferenceStore::Put(std::string_view key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
  dirty_ = true;
}

// Written directly rather than through a document: the store holds the whole
// profile entry, and every save builds this text.
std::string PreferenceStore::ToJson() const {
  // With a=1 and b="x" the text is {"format":1,"ints":{"a":1},"floats":{},"strings":{"b":"x"}}:
  // groups without entries are still written.
  std::string out = "{\"format\":" + std::to_string(kFormatVersion);
  AppendGroup<int32_t>(out, kInts, values_, [](std::string& to, int32_t i) { to += std::to_string(i); });
  AppendGroup<float>(out, kFloats, values_, [](std::string& to, float f) { to += Json::Write(FloatToJson(f)); });
  AppendGroup<std::string>(out, kStrings, values_,
                           [](std::string& to, const std::string& s) { Json::AppendString(to, s); });
  out.push_back('}');
  return out;
}

bool PreferenceStore::Save() {
  // Inside a batch, true means the save was put off, not that it reached the disk; the outcome of
  // the write comes from Batch::Finish.
  if (batchDepth_ > 0) {
    heldBack_ = true;
    return true;
  }
  return Write();
}

bool PreferenceStore::Write() {
  // Tested before savesRefused_, so a store without changes reports success even when its file may
  // not be replaced.
  if (!dirty_) return true;
  if (!file_) {
    dirty_ = false;
    return true;
  }
  if (savesRefused_) return false;
  std::error_code error;
  // On failure dirty_ stays set, which is what makes the next Save try again.
  if (!options_.write(*file_, ToJson(), &error)) {
    // A writer may fail without giving an error code; io_error stands in so that the log line has
    // a cause.
    ReportFailure(error ? error : std::make_error_code(std::errc::io_error));
    return false;
  }
  dirty_ = false;
  // Forgetting the causes lets the same failure be logged again if it returns later. The recovery
  // line appears only after a logged failure.
  if (!reportedFailures_.empty()) {
    reportedFailures_.clear();
    Log::Info("Preferences saved again to " + file_->string() + ".");
  }
  return true;
}

// A full or read-only disk fails every flush the same way: one line per cause.
void PreferenceStore::ReportFailure(const std::error_code& error) {
  if (!reportedFailures_.insert(error).second) return;
  Log::Warning("Preferences could not be saved to " + file_->string() + ": " + error.message() +
               " (kept in memory; later saves try again)");
}

void PreferenceStore::Load() {
  FileIo::RemoveStaleTemporaries(*file_);
  std::error_code error;
  std::optional<std::string> text = options_.read(*file_, &error);
  if (!text) {
    // Nothing to protect here: savesRefused_ stays false and the first save creates the file.
    if (error == std::errc::no_such_file_or_directory) return;
    RefuseSaves(error ? error : std::make_error_code(std::errc::io_error));
    return;
  }
  if (std::optional<JsonValue> document = ParseDocument(*text)) {
    // Comes before any later save can replace the file. If the copy fails, the entries are still
    // read and only saving is blocked.
    CopyNewerFormatAside(*document, *text);
    ReadGroups(*document);
    return;
  }
  // Once the bad file is moved away its path is free, so saving stays allowed; if it cannot be
  // moved, saves are refused to preserve it.
  if (std::optional<std::filesystem::path> aside = FileIo::KeepAside(*file_, ".corrupt")) {
    Log::Warning("Preference file " + file_->string() + " is not a preference document (kept as " + aside->string() +
                 "); starting with empty preferences.");
    return;
  }
  savesRefused_ = true;
  Log::Warning("Preference file " + file_->string() +
               " is not a preference document and could not be moved aside; it is left as it is and nothing "
               "will be saved over it.");
}

// The next save writes this game's format and would drop what only a newer
// game knows: its file is copied aside first, or else never saved over.
void PreferenceStore::CopyNewerFormatAside(const JsonValue& document, std::string_view text) {
  const std::optional<int64_t> format = Json::GetInt64(document, kFormat);
  // A document without a readable format number is treated as current, as is one numbered 1 or
  // lower. Format 3 would be copied with the suffix ".format-3".
  if (!format || *format <= kFormatVersion) return;
  const std::string newer = "Preference file " + file_->string() + " has format " + std::to_string(*format) +
                            ", newer than this game's " + std::to_string(kFormatVersion);
  std::error_code error;
  std::optional<std::filesystem::path> copy = FileIo::FreeAsideName(*file_, ".format-" + std::to_string(*format));
  // Writes the original text rather than a rebuilt document, so members this code does not know
  // survive in the copy. When no name is free the writer is not called and `error` stays empty,
  // which selects the message below.
  if (copy && options_.write(*copy, text, &error)) {
    Log::Warning(newer + " (a copy is kept as " + copy->string() +
                 "); this game reads what it knows of it and saves in its own format.");
    return;
  }
  savesRefused_ = true;
  Log::Warning(newer + "; no copy of it could be kept (" + (error ? error.message() : "no free name") +
               "), so this game reads what it knows of it and nothing will be saved over it.");
}

// A file that may read fine next time must not be replaced by one built without it.
void PreferenceStore::RefuseSaves(const std::error_code& error) {
  savesRefused_ = true;
  // A plain file in place of a folder also makes the read fail, so it is looked for first to name
  // the real obstacle. Saves are refused in either case.
  if (std::optional<std::filesystem::path> file = FileInTheWay(*file_)) {
    Log::Warning("The data folder " + file->string() +
                 " is a file, not a folder; preferences start empty and nothing will be saved.");
    return;
  }
  Log::Warning("Preference file " + file_->string() + " could not be read (" + FileIo::Describe(error, kMaxFileBytes) +
               "); it is left as it is, preferences start empty and nothing will be saved over it.");
}

std::string PreferenceStore::Shown(std::string_view key) const {
  const std::string& prefix = options_.secretKeyPrefix;
  // An empty prefix would match every key, hence the first test. substr clamps its length, so a
  // key shorter than the prefix is compared without throwing. With the prefix "abc", "abcLevel" is
  // shown as "<prefix>Level".
  if (prefix.empty() || key.substr(0, prefix.size()) != prefix) return std::string(key);
  return "<prefix>" + std::string(key.substr(prefix.size()));
}

bool PreferenceStore::ReadDocument(std::string_view text) {
  std::optional<JsonValue> document = ParseDocument(text);
  if (!document) return false;
  ReadGroups(*document);
  return true;
}

// Stores entries directly instead of through Put, so dirty_ is not touched and loading alone
// causes no write. Entries already in the map stay unless the document has the same key.
void PreferenceStore::ReadGroups(const JsonValue& document) {
  auto readGroup = [&](const char* name, const char* wanted, auto read) {
    const JsonValue* group = Json::Member(document, name);
    if (!group) return;
    if (!group->is_object()) {
      Log::Warning(std::string("Preference section \"") + name + "\" is not an object; its entries are skipped.");
      return;
    }
    for (const auto& [key, node] : group->items()) {
      if (auto value = read(node))
        values_[key] = std::move(*value);
      else
        Log::Warning("Preference \"" + Shown(key) + "\" under \"" + name + "\" is not " + wanted +
                     "; skipped, it reads as its default.");
    }
  };
  // The order matters for a key present in several groups: the later group overwrites the earlier,
  // so a text wins over a float and a float over an integer.
  readGroup(kInts, "a 32-bit integer", IntFromJson);
  readGroup(kFloats, "a number", FloatFromJson);
  readGroup(kStrings, "a text", Json::AsString);
}

// Keeps a reference, so the store must outlive the batch. The depth is a counter so that batches
// can nest.
PreferenceStore::Batch::Batch(PreferenceStore& store) : store_(store) { ++store_.batchDepth_; }

PreferenceStore::Batch::~Batch() {
  // After Finish the depth has already been lowered, so it must not drop twice. A batch dropped
  // unfinished leaves heldBack_ set, and a later outermost Finish then writes.
  if (open_) --store_.batchDepth_;
}

bool PreferenceStore::Batch::Finish() {
  if (!open_) return true;
  open_ = false;
  // With two nested batches the inner Finish takes the depth from 2 to 1 and returns true with
  // heldBack_ still set; the outer one reaches 0 and does the single write.
  if (--store_.batchDepth_ > 0 || !store_.heldBack_) return true;
  store_.heldBack_ = false;
  return store_.Write();
}

}  // namespace tuvari
