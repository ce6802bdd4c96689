/*
 * Builds and posts a form to the bot endpoint, with the token put into the URL and masked in
 * errors. The log subscription lasts from Awake to OnDestroy, and its handler is empty.
 */
#include "services/webgl_logger.h"

#include "engine/net/http_client.h"
#include "engine/platform/settings.h"
#include "engine/platform/url.h"
#include "foundation/extension_methods.h"
#include "services/backend_http.h"

namespace tuvari {

WebGLLogger::WebGLLogger()
    : BotToken(Settings::Current().remoteLogBotToken), ChatId(Settings::Current().remoteLogChatId) {}

void WebGLLogger::Awake() {
  SetInstance();
  // The listener runs on the writing thread and may outlive nothing: it is removed in OnDestroy.
  listenerId_ = Log::AddListener(
      [this](const LogMessage& line) { HandleLog(line.message, line.stackTrace, line.type); });
}

void WebGLLogger::OnDestroy() {
  // -1 means that no listener is registered.
  if (listenerId_ >= 0) Log::RemoveListener(listenerId_);
  listenerId_ = -1;
}

void WebGLLogger::HandleLog(const std::string& /*logString*/, const std::string& /*stackTrace*/, LogType /*type*/) {}

std::string WebGLLogger::SendMessageUrl() const {
  std::string url = Settings::Current().remoteLogEndpoint;
  ExtensionMethods::ReplaceAll(url, "{token}", BotToken);
  return url;
}

std::string WebGLLogger::Masked(std::string text) const {
  ExtensionMethods::ReplaceAll(text, BotToken, "***");
  return text;
}

// The text is taken by value, so the coroutine keeps its own copy across the await.
Routine WebGLLogger::SendLogToTelegramBot(std::string log) {
  if (BotToken.empty() || ChatId.empty()) co_return;
  // Escaping keeps a '&' or '=' inside the log text from being read as form syntax.
  const std::string form = "chat_id=" + Url::Escape(ChatId) + "&text=" + Url::Escape(log);
  const Task<HttpResponse> request = BackendHttp().Post(
      SendMessageUrl(), ToBytes(form), {{"Content-Type", "application/x-www-form-urlencoded"}});
  const HttpResponse response = co_await request;
  // This line reaches HandleLog as well, which does nothing, so a failed post cannot trigger
  // another.
  if (!response.IsSuccess()) Log::Error("Failed to send log to Telegram bot: " + Masked(response.error));
}

}  // namespace tuvari
