#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/json.h"

namespace tuvari {
class Engine;
}

namespace tuvari::fuzz {

// The input bytes as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Once per process: no log output or history, an in-memory preference store,
// default settings and the invariant culture.
void Quiet();

// A headless engine for the whole run (components need a current engine).
Engine& SharedEngine();

// Removes everything inside the folder.
void EmptyFolder(const std::filesystem::path& folder);

// Splits the input at its first line feed: a short head (a key, a mode) and the rest.
struct HeadAndBody {
  std::string_view head;
  std::string_view body;
};
HeadAndBody SplitFirstLine(std::string_view text);

// An input may start with a line "@<locale>" (for example "@de_DE"): that
// culture becomes current and the rest is the input; otherwise the invariant
// culture and the whole input. Statistics dates are written in the current culture.
std::string_view TakeCulture(std::string_view text);
// The rest as JSON, after TakeCulture; nothing when it is no JSON.
std::optional<JsonValue> JsonInCulture(const uint8_t* data, size_t size);

// The compact JSON text without the named top-level member (the text as it
// is when it is no JSON object).
std::string WithoutMember(std::string_view json, std::string_view key);

// A profile keeps a wallet id without the wallet flag until its next load,
// which then sets the flag (an older save, or a server profile, may lack the
// member): the one change a second load may make.
constexpr std::string_view kWalletFlag = "_WalletConnected";

// Reports a broken property with both sides and aborts, so the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what, std::string_view first = {}, std::string_view second = {});

}  // namespace tuvari::fuzz
