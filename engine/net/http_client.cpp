#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <openssl/err.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/net/curl_transfer.h"

namespace tuvari {
namespace {

using detail::CurlTransfer;

void StartCurlOnce() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) throw std::runtime_error("HTTP library could not start");
}

}  // namespace

struct HttpClient::State {
  CURLM* multi = nullptr;
  // Owned here; curl keeps pointers to each, so they never move.
  std::vector<std::unique_ptr<CurlTransfer>> transfers;

  void Remove(CurlTransfer& transfer) {
    if (transfer.addedToMulti) curl_multi_remove_handle(multi, transfer.Easy());
    transfer.addedToMulti = false;
  }
  // Takes the transfer out of the list; its task completes afterwards, so a
  // continuation that sends again finds the list in order.
  std::unique_ptr<CurlTransfer> Take(CurlTransfer* transfer) {
    auto it = std::ranges::find_if(transfers, [&](const auto& t) { return t.get() == transfer; });
    if (it == transfers.end()) return nullptr;
    std::unique_ptr<CurlTransfer> taken = std::move(*it);
    transfers.erase(it);
    Remove(*taken);
    return taken;
  }
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {
  StartCurlOnce();
  state_->multi = curl_multi_init();
  if (state_->multi == nullptr) throw std::runtime_error("HTTP client could not start");
}

HttpClient::~HttpClient() {
  // Pending tasks stay pending: the engine going away drops their awaiters.
  for (auto& transfer : state_->transfers) state_->Remove(*transfer);
  state_->transfers.clear();
  curl_multi_cleanup(state_->multi);
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  auto transfer = std::make_unique<CurlTransfer>(std::move(request));
  Task<HttpResponse> task = transfer->GetTask();
  if (!transfer->SetupError().empty()) {
    transfer->Complete(CurlTransfer::Failure(HttpResult::InvalidRequest, transfer->SetupError()));
    return task;
  }
  state_->transfers.push_back(std::move(transfer));
  return task;
}

Task<HttpResponse> HttpClient::Get(std::string url, HttpHeaders headers) {
  return Send(HttpRequest::Get(std::move(url), std::move(headers)));
}

Task<HttpResponse> HttpClient::Post(std::string url, Bytes body, HttpHeaders headers) {
  return Send(HttpRequest::Post(std::move(url), std::move(body), std::move(headers)));
}

// The handle leaves the multi handle at the next poll: Abort may be called
// from inside curl (a certificate check), where curl must not be re-entered.
bool HttpClient::Abort(const Task<HttpResponse>& request) {
  auto it = std::ranges::find_if(state_->transfers, [&](const auto& t) { return t->Owns(request); });
  if (it == state_->transfers.end() || (*it)->aborted || (*it)->IsCompleted()) return false;
  CurlTransfer& transfer = **it;
  transfer.aborted = true;
  transfer.Complete(CurlTransfer::Failure(HttpResult::Aborted, "request aborted"));
  return true;
}

void HttpClient::AbortAll() {
  std::vector<Task<HttpResponse>> pending;
  for (const auto& transfer : state_->transfers)
    if (!transfer->aborted) pending.push_back(transfer->GetTask());
  for (const auto& task : pending) Abort(task);
}

std::size_t HttpClient::PendingCount() const {
  return static_cast<std::size_t>(std::ranges::count_if(state_->transfers, [](const auto& t) { return !t->aborted; }));
}

void HttpClient::Poll() {
  DropAborted();
  AddQueued();
  int running = 0;
  curl_multi_perform(state_->multi, &running);
  // curl leaves the reasons of failed handshakes on this thread's OpenSSL
  // error queue, where the next crypto call would take them for its own.
  ERR_clear_error();
  CompleteFinished();
}

void HttpClient::WaitForActivity(std::chrono::milliseconds limit) {
  const bool queued = std::ranges::any_of(state_->transfers, [](const auto& t) { return !t->addedToMulti; });
  if (queued) return;
  curl_multi_poll(state_->multi, nullptr, 0, static_cast<int>(limit.count()), nullptr);
}

void HttpClient::DropAborted() {
  std::erase_if(state_->transfers, [&](const auto& transfer) {
    if (transfer->aborted) state_->Remove(*transfer);
    return transfer->aborted;
  });
}

void HttpClient::AddQueued() {
  std::vector<CurlTransfer*> failed;
  for (const auto& transfer : state_->transfers) {
    if (transfer->addedToMulti) continue;
    if (curl_multi_add_handle(state_->multi, transfer->Easy()) == CURLM_OK)
      transfer->addedToMulti = true;
    else
      failed.push_back(transfer.get());
  }
  for (CurlTransfer* transfer : failed)
    if (auto taken = state_->Take(transfer))
      taken->Complete(CurlTransfer::Failure(HttpResult::ConnectionError, "request could not be started"));
}

void HttpClient::CompleteFinished() {
  std::vector<std::pair<std::unique_ptr<CurlTransfer>, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(state_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    const CURLcode code = message->data.result;
    // Taking it out removes the handle, which ends this message's life.
    if (auto taken = state_->Take(transfer)) finished.emplace_back(std::move(taken), code);
  }
  for (auto& [transfer, code] : finished) transfer->Complete(transfer->Finish(code));
}

}  // namespace tuvari
