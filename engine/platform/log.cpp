#include "engine/platform/log.h"

#include <cstdio>
#include <utility>

namespace tuvari {
namespace {

constexpr size_t kHistoryCap = 20000;

struct LogState {
  struct Entry {
    int id;
    Log::Listener listener;
  };
  std::vector<Entry> listeners;
  int nextId = 1;
  Log::Sink sink = Log::Sink::StdErr;
  bool historyEnabled = true;
  std::vector<LogMessage> history;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Info: return "";
    case LogType::Warning: return "Warning: ";
    case LogType::Error: return "Error: ";
    case LogType::Exception: return "Exception: ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message, std::string_view stackTrace) {
  Write(LogType::Exception, message, stackTrace);
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  LogState& state = State();
  LogMessage line{std::string(message), std::string(stackTrace), type};
  if (state.sink != Sink::None) {
    std::FILE* out = state.sink == Sink::StdOut ? stdout : stderr;
    std::fprintf(out, "%s%s\n", Prefix(type), line.message.c_str());
    std::fflush(out);
  }
  if (state.historyEnabled) {
    // Bounded so a long window session does not grow without end.
    if (state.history.size() >= kHistoryCap) state.history.erase(state.history.begin(), state.history.begin() + kHistoryCap / 2);
    state.history.push_back(line);
  }
  // Listeners may add or remove listeners; iterate over a copy.
  auto listeners = state.listeners;
  for (auto& entry : listeners) entry.listener(line);
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  int id = state.nextId++;
  state.listeners.push_back({id, std::move(listener)});
  return id;
}

void Log::RemoveListener(int id) {
  auto& list = State().listeners;
  std::erase_if(list, [id](const LogState::Entry& e) { return e.id == id; });
}

void Log::SetSink(Sink sink) { State().sink = sink; }
const std::vector<LogMessage>& Log::History() { return State().history; }
void Log::ClearHistory() { State().history.clear(); }
void Log::SetHistoryEnabled(bool enabled) { State().historyEnabled = enabled; }

}  // namespace tuvari
