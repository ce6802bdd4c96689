#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

// One timed action of a session script: "<seconds> <verb> [arguments]".
struct ScriptAction {
  double at = 0;  // seconds of (simulated or real) clock time since the start
  std::string verb;
  std::vector<std::string> args;
  int line = 0;
};

struct ActionScript {
  std::vector<ScriptAction> actions;  // in the order of their times (stable)
  std::vector<std::string> errors;    // "line N: ..." for lines that were skipped
};

// Verbs: tap X Y · press NAME · release NAME · click NAME · hold NAME SECONDS ·
// key K · focus lost · focus gained · quit. '#' starts a comment. Times and
// hold seconds are plain decimals of at least 0 (see DecimalText); a line
// with anything else is reported in `errors` with its number and skipped.
ActionScript ParseActionScript(std::string_view text);

// The time of the script's first quit, if it has one.
std::optional<double> FirstQuitTime(const ActionScript& script);

}  // namespace tuvari
