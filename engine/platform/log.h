#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

// Severity of a log line; the names follow what the game's handlers switch on.
enum class LogType { Info, Warning, Error, Exception };

// One line as the message-received notification carries it.
struct LogMessage {
  std::string message;
  std::string stackTrace;
  LogType type = LogType::Info;
};

// The process log. Every line goes to the configured stream (standard error by
// default, standard output in headless runs) and to every subscriber of the
// message-received notification (the in-game console, the remote log hook).
// Lines may come from any thread; subscribers run on the writing thread.
// The platform layer itself never logs identity data, payloads or secrets.
class Log {
 public:
  using Listener = std::function<void(const LogMessage&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message, std::string_view stackTrace = {});
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
  // "Info", "Warning", "Error" or "Exception".
  static const char* TypeName(LogType type);

  // Subscribes to the message-received notification (message, stack trace,
  // kind) of every line; the id removes the listener again.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  enum class Sink { StdErr, StdOut, None };
  static void SetSink(Sink sink);

  // Lines written since the last Clear, for tests.
  static const std::vector<LogMessage>& History();
  static void ClearHistory();
  static void SetHistoryEnabled(bool enabled);
};

}  // namespace tuvari
