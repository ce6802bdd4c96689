/*
 * Reads a session script line by line into timed actions, checking each line completely before
 * accepting it. A bad line adds a message and is dropped while the rest carry on. The accepted
 * actions are then sorted by time, which both FirstQuitTime and ScriptPlayer's forward walk depend
 * on.
 */
#include "engine/frontend/action_script.h"

#include <algorithm>
#include <sstream>

#include "engine/frontend/decimal_text.h"

namespace tuvari {
namespace {

// Coordinates may be negative, unlike times: "-5" passes, "1e3" does not.
bool IsCoordinate(const std::string& text) { return DecimalText::Parse(text).has_value(); }

// The argument count each verb wants, or -1 for an unknown verb.
int ArgumentsFor(const std::string& verb) {
  if (verb == "tap") return 2;
  if (verb == "press" || verb == "release" || verb == "click" || verb == "key" || verb == "focus") return 1;
  if (verb == "hold") return 2;
  if (verb == "quit") return 0;
  return -1;
}

// Returns the problem in words, or an empty string when the action is good. A new verb needs its
// count in ArgumentsFor, or it is refused here.
std::string CheckAction(const ScriptAction& a) {
  int wanted = ArgumentsFor(a.verb);
  if (wanted < 0) return "unknown action '" + a.verb + "'";
  // This must come before the checks below, which index into args without looking at its size.
  if (static_cast<int>(a.args.size()) != wanted)
    return "'" + a.verb + "' takes " + std::to_string(wanted) + " argument(s)";
  if (a.verb == "tap" && (!IsCoordinate(a.args[0]) || !IsCoordinate(a.args[1]))) return "tap wants two pixel numbers";
  // No sign is accepted, so "hold Fire -1" is refused.
  if (a.verb == "hold" && !DecimalText::ParseSeconds(a.args[1])) return "hold wants a number of seconds";
  if (a.verb == "focus" && a.args[0] != "lost" && a.args[0] != "gained") return "focus wants 'lost' or 'gained'";
  return {};
}

}  // namespace

ActionScript ParseActionScript(std::string_view text) {
  ActionScript script;
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before any skip, so blank and comment lines keep the reported numbers true to the
    // script.
    ++lineNo;
    // The cut happens at any '#', even inside a word: "press a#b" becomes "press a".
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string time;
    if (!(words >> time)) continue;  // blank or comment
    ScriptAction action;
    action.line = lineNo;
    // Only finite times sort and come due: "nan" or "inf" would lose every later action.
    std::optional<double> at = DecimalText::ParseSeconds(time);
    if (!at) {
      script.errors.push_back("line " + std::to_string(lineNo) + ": '" + time + "' is not a time in seconds");
      continue;
    }
    action.at = *at;
    if (!(words >> action.verb)) {
      script.errors.push_back("line " + std::to_string(lineNo) + ": no action after the time");
      continue;
    }
    // Words split at white space, so a name cannot contain a space: "press Play Now" has two
    // arguments and is refused.
    for (std::string w; words >> w;) action.args.push_back(w);
    if (std::string problem = CheckAction(action); !problem.empty()) {
      script.errors.push_back("line " + std::to_string(lineNo) + ": " + problem);
      continue;
    }
    script.actions.push_back(std::move(action));
  }
  // Stability matters: a press and a release written for the same second must run in their written
  // order.
  std::stable_sort(script.actions.begin(), script.actions.end(),
                   [](const ScriptAction& a, const ScriptAction& b) { return a.at < b.at; });
  return script;
}

std::optional<double> FirstQuitTime(const ActionScript& script) {
  for (const ScriptAction& action : script.actions)  // sorted by time
    if (action.verb == "quit") return action.at;
  return std::nullopt;
}

}  // namespace tuvari
