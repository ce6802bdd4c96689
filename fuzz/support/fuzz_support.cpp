/*
 * Gives the fuzz targets a quiet, repeatable process and shared helpers for cutting up input and
 * reporting failures. The current culture is process-wide: Quiet sets it at the start, and
 * TakeCulture sets it again on each call, so one input's locale does not carry into the next.
 */
#include "fuzz/support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/platform/culture_info.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/settings.h"

namespace tuvari::fuzz {

void Quiet() {
  Log::SetSink(Log::Sink::None);
  Log::SetHistoryEnabled(false);
  PlayerPrefs::InstallInMemory();
  Settings::Install(Settings::Defaults());
  CultureInfo::SetCurrentName("C");
}

Engine& SharedEngine() {
  static Engine* engine = new Engine();  // lives until exit; never torn down mid-run
  return *engine;
}

void EmptyFolder(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    std::filesystem::remove_all(entry.path(), error);
}

HeadAndBody SplitFirstLine(std::string_view text) {
  const size_t feed = text.find('\n');
  if (feed == std::string_view::npos) return {text, {}};
  // The feed itself lands in neither part: "user\nabc" gives "user" and "abc". Both views point
  // into the caller's text, which must outlive them.
  return {text.substr(0, feed), text.substr(feed + 1)};
}

std::string_view TakeCulture(std::string_view text) {
  if (text.empty() || text.front() != '@') {
    CultureInfo::SetCurrentName("C");
    return text;
  }
  // "@de_DE\n{}" selects de_DE and returns "{}"; with no line feed, everything after the '@' is
  // the name and the body is empty.
  const HeadAndBody parts = SplitFirstLine(text.substr(1));
  CultureInfo::SetCurrentName(parts.head);
  return parts.body;
}

std::optional<JsonValue> JsonInCulture(const uint8_t* data, size_t size) {
  return Json::Parse(TakeCulture(Text(data, size)));
}

std::string WithoutMember(std::string_view json, std::string_view key) {
  std::optional<JsonValue> document = Json::Parse(json);
  if (!document || !document->is_object()) return std::string(json);
  document->erase(std::string(key));
  return Json::Write(*document);
}

void Fail(std::string_view what, std::string_view first, std::string_view second) {
  // The explicit length is needed because a string_view need not end in a null byte.
  std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!first.empty()) std::fprintf(stderr, "first:  %.*s\n", static_cast<int>(first.size()), first.data());
  if (!second.empty()) std::fprintf(stderr, "second: %.*s\n", static_cast<int>(second.size()), second.data());
  std::abort();
}

}  // namespace tuvari::fuzz
