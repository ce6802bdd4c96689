#pragma once
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/platform/log.h"
#include "foundation/singleton_component.h"

namespace tuvari {

// The remote log sink: posts log lines to a messenger bot. The endpoint, the
// bot token and the chat are settings; the token is never written to the log.
// On this build the log hook forwards nothing, so no line leaves the device.
// A scene singleton of the start-up scene.
class WebGLLogger : public SingletonComponent<WebGLLogger> {
 public:
  std::string BotToken;  // "remote_log_bot_token"
  std::string ChatId;    // "remote_log_chat_id"
  std::vector<std::string> logs;

  WebGLLogger();

  // The engine's log notification; does nothing on this build.
  void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
  // Posts the form "chat_id", "text" to the bot's send-message endpoint. A
  // failure is logged once and the line dropped; nothing is sent while the
  // token or the chat is not set.
  Routine SendLogToTelegramBot(std::string log);

 protected:
  // Registers first, then subscribes to the log.
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string SendMessageUrl() const;
  // The error text with the token masked, for the log.
  std::string Masked(std::string text) const;
  int listenerId_ = -1;
};

}  // namespace tuvari
