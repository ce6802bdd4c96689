#pragma once
#include <curl/curl.h>

#include <string>

#include "engine/core/task.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"
#include "engine/net/tls_leaf_check.h"

namespace tuvari::detail {

// One request on its curl easy handle: the options, the reply being
// gathered, and the task the caller awaits. Not movable: curl holds pointers into it.
class CurlTransfer {
 public:
  explicit CurlTransfer(HttpRequest request);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Easy() const { return easy_; }
  // Empty when the request is ready to send, else why it cannot be sent.
  const std::string& SetupError() const { return setupError_; }
  Task<HttpResponse> GetTask() const { return completion_.GetTask(); }
  bool Owns(const Task<HttpResponse>& task) const { return task.State() == completion_.GetTask().State(); }
  bool IsCompleted() const { return completion_.GetTask().IsCompleted(); }
  // Completes the task; later calls do nothing.
  void Complete(HttpResponse response) { completion_.TrySetResult(std::move(response)); }
  // The reply gathered so far, judged by curl's result for the transfer.
  HttpResponse Finish(CURLcode code);
  static HttpResponse Failure(HttpResult result, std::string error);

  bool addedToMulti = false;
  bool aborted = false;

 private:
  void Setup();
  void SetupMethod();
  void SetupHeaders();
  void SetupCertificateCheck();
  template <class V>
  void Set(CURLoption option, V value) {
    if (setupCode_ == CURLE_OK) setupCode_ = curl_easy_setopt(easy_, option, value);
  }
  bool HasHeader(std::string_view name) const;
  void AppendHeaderLine(const std::string& line);
  void OnHeaderLine(std::string_view line);
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);

  HttpRequest request_;
  CURL* easy_ = nullptr;
  curl_slist* headerList_ = nullptr;
  LeafCheck leafCheck_;
  CURLcode setupCode_ = CURLE_OK;
  std::string setupError_;
  Bytes body_;
  HttpHeaders replyHeaders_;
  std::string statusLine_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  TaskCompletionSource<HttpResponse> completion_;
};

}  // namespace tuvari::detail
