#include "services/webgl_logger.h"

#include "engine/net/http_client.h"
#include "engine/platform/settings.h"
#include "engine/platform/url.h"
#include "services/backend_http.h"

namespace tuvari {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

WebGLLogger::WebGLLogger()
    : BotToken(Settings::Current().remoteLogBotToken), ChatId(Settings::Current().remoteLogChatId) {}

void WebGLLogger::Awake() {
  SetInstance();
  // The listener runs on the writing thread and may outlive nothing: it is removed in OnDestroy.
  listenerId_ = Log::AddListener(
      [this](const LogMessage& line) { HandleLog(line.message, line.stackTrace, line.type); });
}

void WebGLLogger::OnDestroy() {
  if (listenerId_ >= 0) Log::RemoveListener(listenerId_);
  listenerId_ = -1;
}

void WebGLLogger::HandleLog(const std::string& /*logString*/, const std::string& /*stackTrace*/, LogType /*type*/) {}

std::string WebGLLogger::SendMessageUrl() const {
  std::string url = Settings::Current().remoteLogEndpoint;
  ReplaceAll(url, "{token}", BotToken);
  return url;
}

std::string WebGLLogger::Masked(std::string text) const {
  ReplaceAll(text, BotToken, "***");
  return text;
}

Routine WebGLLogger::SendLogToTelegramBot(std::string log) {
  if (BotToken.empty() || ChatId.empty()) co_return;
  const std::string form = "chat_id=" + Url::Escape(ChatId) + "&text=" + Url::Escape(log);
  const Task<HttpResponse> request = BackendHttp().Post(
      SendMessageUrl(), ToBytes(form), {{"Content-Type", "application/x-www-form-urlencoded"}});
  const HttpResponse response = co_await request;
  if (!response.IsSuccess()) Log::Error("Failed to send log to Telegram bot: " + Masked(response.error));
}

}  // namespace tuvari
