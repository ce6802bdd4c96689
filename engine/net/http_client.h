#pragma once
#include <chrono>
#include <memory>

#include "engine/core/engine_system.h"
#include "engine/core/task.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace tuvari {

// Non-blocking HTTP: every request runs on one curl multi handle that the
// engine polls once per frame at the input stage (add it with
// engine.AddSystem<HttpClient>()). Everything happens on the main thread:
// sending, the certificate checks and the completion of the tasks, whose
// continuations then run at the frame's routines stage. No payload, body,
// header value or secret is ever written to the log by this class.
class HttpClient final : public EngineSystem {
 public:
  HttpClient();
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues the request; it starts at the next poll. The task always completes
  // with a response (failures included), never with an exception.
  Task<HttpResponse> Send(HttpRequest request);
  Task<HttpResponse> Get(std::string url, HttpHeaders headers = {});
  Task<HttpResponse> Post(std::string url, Bytes body, HttpHeaders headers = {});

  // Cancels the request of that task: the task completes at once with
  // HttpResult::Aborted. False when the task is not a pending request of this client.
  bool Abort(const Task<HttpResponse>& request);
  void AbortAll();
  // Requests sent and not yet completed.
  std::size_t PendingCount() const;

  // One non-blocking step of every transfer; completes the finished ones.
  void Poll();
  // Blocks until a transfer has something to do or the limit passes: for
  // tools and tests that drive the client without frames, never for the game.
  void WaitForActivity(std::chrono::milliseconds limit);

  void OnInputStage() override { Poll(); }

 private:
  struct State;
  void DropAborted();
  void AddQueued();
  void CompleteFinished();
  std::unique_ptr<State> state_;
};

}  // namespace tuvari
