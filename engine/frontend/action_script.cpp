#include "engine/frontend/action_script.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tuvari {
namespace {

bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// The argument count each verb wants, or -1 for an unknown verb.
int ArgumentsFor(const std::string& verb) {
  if (verb == "tap") return 2;
  if (verb == "press" || verb == "release" || verb == "click" || verb == "key" || verb == "focus") return 1;
  if (verb == "hold") return 2;
  if (verb == "quit") return 0;
  return -1;
}

std::string CheckAction(const ScriptAction& a) {
  int wanted = ArgumentsFor(a.verb);
  if (wanted < 0) return "unknown action '" + a.verb + "'";
  if (static_cast<int>(a.args.size()) != wanted)
    return "'" + a.verb + "' takes " + std::to_string(wanted) + " argument(s)";
  if (a.verb == "tap" && (!IsNumber(a.args[0]) || !IsNumber(a.args[1]))) return "tap wants two pixel numbers";
  if (a.verb == "hold" && !IsNumber(a.args[1])) return "hold wants a number of seconds";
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
    ++lineNo;
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string time;
    if (!(words >> time)) continue;  // blank or comment
    ScriptAction action;
    action.line = lineNo;
    if (!IsNumber(time) || std::strtod(time.c_str(), nullptr) < 0) {
      script.errors.push_back("line " + std::to_string(lineNo) + ": '" + time + "' is not a time in seconds");
      continue;
    }
    action.at = std::strtod(time.c_str(), nullptr);
    if (!(words >> action.verb)) {
      script.errors.push_back("line " + std::to_string(lineNo) + ": no action after the time");
      continue;
    }
    for (std::string w; words >> w;) action.args.push_back(w);
    if (std::string problem = CheckAction(action); !problem.empty()) {
      script.errors.push_back("line " + std::to_string(lineNo) + ": " + problem);
      continue;
    }
    script.actions.push_back(std::move(action));
  }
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
