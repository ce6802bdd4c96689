#include "foundation/log_console.h"

#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace tuvari {
namespace {

std::string Entry(const std::string& message, const std::string& stackTrace) {
  return message + "\n" + stackTrace + "\n\n";
}

}  // namespace

// Log listeners run on the writing thread; the console and its buffer belong
// to the main thread, so lines from other threads are dropped.
bool Logs::OnConsoleThread() { return std::this_thread::get_id() == consoleThread_; }

void Logs::SubscribeBuffer() {
  if (bufferListener_ >= 0) return;
  bufferListener_ = Log::AddListener([](const LogMessage& line) {
    if (OnConsoleThread()) StaticHandleLog(line.message, line.stackTrace, line.type);
  });
}

void Logs::UnsubscribeBuffer() {
  if (bufferListener_ < 0) return;
  Log::RemoveListener(bufferListener_);
  bufferListener_ = -1;
}

void Logs::Reset() {
  UnsubscribeBuffer();
  logBuffer.clear();
  shownConsoles_ = 0;
}

void Logs::StaticHandleLog(const std::string& logString, const std::string& stackTrace, LogType /*type*/) {
  logBuffer.push_back(Entry(logString, stackTrace));
}

void Logs::Awake() {
  if (bufferListener_ < 0 && shownConsoles_ == 0) {
    consoleThread_ = std::this_thread::get_id();
    SubscribeBuffer();
  }
}

// The buffer stays off the log while any console is shown, so no line is
// both shown and kept for the next show.
void Logs::OnEnable() {
  ++shownConsoles_;
  UnsubscribeBuffer();
  for (const std::string& entry : logBuffer) logContent += entry;
  logBuffer.clear();
  Handle<Logs> self(this);
  listener_ = Log::AddListener([self](const LogMessage& line) {
    if (!OnConsoleThread()) return;
    if (Logs* console = self.Get()) console->HandleLog(line.message, line.stackTrace, line.type);
  });
  if (logText) logText->SetText(logContent);
}

void Logs::HandleLog(const std::string& logString, const std::string& stackTrace, LogType /*type*/) {
  logContent += Entry(logString, stackTrace);
  if (logText) logText->SetText(logContent);
  if (auto* scroll = GetComponent<ScrollRect>()) scroll->SetVerticalNormalizedPosition(0);
}

void Logs::StopListening() {
  if (listener_ < 0) return;
  Log::RemoveListener(listener_);
  listener_ = -1;
  if (--shownConsoles_ == 0) SubscribeBuffer();
}

void Logs::OnDisable() { StopListening(); }

void Logs::OnDestroy() { StopListening(); }

}  // namespace tuvari
