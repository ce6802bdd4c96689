/*
 * Sends log lines to a stream, a bounded history and the listeners, with all of it kept in one
 * process-wide state. Info, Warning, Error and Exception lead to Write, which prints and records
 * the line under the mutex and calls the listeners after letting it go. The methods that change
 * the state take the same mutex.
 */
#include "engine/platform/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace tuvari {
namespace {

constexpr size_t kHistoryCap = 20000;

struct LogState {
  struct Entry {
    int id;
    Log::Listener listener;
  };
  // Recursive: a listener may itself write a line.
  std::recursive_mutex mutex;
  std::vector<Entry> listeners;
  int nextId = 1;
  Log::Sink sink = Log::Sink::StdErr;
  bool historyEnabled = true;
  std::vector<LogMessage> history;
};

LogState& State() {
  // Built on first use, so lines written during static initialisation elsewhere find it ready.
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

const char* Log::TypeName(LogType type) {
  switch (type) {
    case LogType::Info: return "Info";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "Info";
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  LogState& state = State();
  // Owned copies, because fprintf needs terminated text and a view need not be terminated.
  LogMessage line{std::string(message), std::string(stackTrace), type};
  std::vector<LogState::Entry> listeners;
  {
    std::lock_guard lock(state.mutex);
    if (state.sink != Sink::None) {
      std::FILE* out = state.sink == Sink::StdOut ? stdout : stderr;
      std::fprintf(out, "%s%s\n", Prefix(type), line.message.c_str());
      if (!line.stackTrace.empty()) std::fprintf(out, "%s\n", line.stackTrace.c_str());
      std::fflush(out);
    }
    if (state.historyEnabled) {
      // Bounded so a long window session does not grow without end.
      if (state.history.size() >= kHistoryCap) {
        // Dropping the oldest half at once means the remaining lines are shifted down once per
        // 10000 new lines, not on each write at the cap.
        state.history.erase(state.history.begin(), state.history.begin() + kHistoryCap / 2);
      }
      state.history.push_back(line);
    }
    // Listeners may add or remove listeners; they run on a copy.
    listeners = state.listeners;
  }
  // The mutex is released by now, so a slow listener does not hold up other threads. One removed
  // after the copy was made still gets this line.
  for (auto& entry : listeners) entry.listener(line);
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Ids only count up, so removing an old id twice cannot hit a later listener.
  int id = state.nextId++;
  state.listeners.push_back({id, std::move(listener)});
  return id;
}

void Log::RemoveListener(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.listeners, [id](const LogState::Entry& e) { return e.id == id; });
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  State().sink = sink;
}

const std::vector<LogMessage>& Log::History() { return State().history; }

void Log::ClearHistory() {
  std::lock_guard lock(State().mutex);
  State().history.clear();
}

void Log::SetHistoryEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().historyEnabled = enabled;
}

}  // namespace tuvari
