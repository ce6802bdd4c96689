#include "engine/net/curl_transfer.h"

#include <algorithm>

namespace tuvari::detail {
namespace {

bool IsAllowedHeader(const HttpHeader& header) {
  const auto breaksLine = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  const auto badInName = [&](char c) { return breaksLine(c) || c == ':' || c == ' ' || c == '\t'; };
  return !header.name.empty() && std::ranges::none_of(header.name, badInName) &&
         std::ranges::none_of(header.value, breaksLine);
}

std::string_view TrimLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  return line;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

HttpResult ResultOf(CURLcode code, bool certificateRejected) {
  if (certificateRejected || code == CURLE_PEER_FAILED_VERIFICATION) return HttpResult::CertificateRejected;
  if (code == CURLE_OPERATION_TIMEDOUT) return HttpResult::TimedOut;
  if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT) return HttpResult::InvalidRequest;
  return HttpResult::ConnectionError;
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request) : request_(std::move(request)), easy_(curl_easy_init()) {
  leafCheck_.check = request_.certificateCheck;
  if (easy_ == nullptr) {
    setupError_ = "HTTP transfer could not be created";
    return;
  }
  Setup();
}

CurlTransfer::~CurlTransfer() {
  if (easy_ != nullptr) curl_easy_cleanup(easy_);
  curl_slist_free_all(headerList_);
}

void CurlTransfer::Setup() {
  if (!std::ranges::all_of(request_.headers, IsAllowedHeader)) {
    setupError_ = "request header name or value not allowed";
    return;
  }
  Set(CURLOPT_PRIVATE, this);
  Set(CURLOPT_ERRORBUFFER, errorBuffer_);
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_URL, request_.url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, request_.certificateCheck ? "https" : "http,https");
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
  Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
  Set(CURLOPT_HEADERDATA, this);
  SetupMethod();
  SetupHeaders();
  if (request_.certificateCheck) SetupCertificateCheck();
  if (setupCode_ != CURLE_OK) setupError_ = curl_easy_strerror(setupCode_);
}

void CurlTransfer::SetupMethod() {
  if (request_.method == HttpMethod::Get) {
    Set(CURLOPT_HTTPGET, 1L);
    return;
  }
  // An empty body still needs a pointer, or curl would read the body from stdin.
  static const char kEmpty[] = "";
  Set(CURLOPT_POST, 1L);
  Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
  Set(CURLOPT_POSTFIELDS, request_.body.empty() ? kEmpty : reinterpret_cast<const char*>(request_.body.data()));
}

void CurlTransfer::SetupHeaders() {
  // curl's syntax: "Name: value" sends, "Name;" sends an empty value, "Name:" suppresses its own.
  for (const HttpHeader& header : request_.headers)
    AppendHeaderLine(header.value.empty() ? header.name + ";" : header.name + ": " + header.value);
  if (!HasHeader("Expect")) AppendHeaderLine("Expect:");
  // Raw bytes are not a form: no made-up content type when the caller gave none.
  if (request_.method == HttpMethod::Post && !HasHeader("Content-Type")) AppendHeaderLine("Content-Type:");
  Set(CURLOPT_HTTPHEADER, headerList_);
}

void CurlTransfer::AppendHeaderLine(const std::string& line) {
  curl_slist* grown = curl_slist_append(headerList_, line.c_str());
  if (grown == nullptr) {
    if (setupCode_ == CURLE_OK) setupCode_ = CURLE_OUT_OF_MEMORY;
    return;
  }
  headerList_ = grown;
}

bool CurlTransfer::HasHeader(std::string_view name) const {
  return std::ranges::any_of(request_.headers, [&](const HttpHeader& h) { return SameHeaderName(h.name, name); });
}

// The check is the whole trust decision, so curl's CA store and host-name
// checks are off. Reused connections and resumed TLS sessions would skip the
// handshake's certificate and with it the check, so both are off too.
void CurlTransfer::SetupCertificateCheck() {
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 0L);
  Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  Set(CURLOPT_SSL_SESSIONID_CACHE, 0L);
  Set(CURLOPT_FRESH_CONNECT, 1L);
  Set(CURLOPT_FORBID_REUSE, 1L);
  if (setupCode_ == CURLE_OK) setupCode_ = InstallLeafCheck(easy_, leafCheck_);
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  if (transfer.aborted) return 0;
  const size_t length = size * count;
  transfer.body_.insert(transfer.body_.end(), data, data + length);
  return length;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  const size_t length = size * count;
  static_cast<CurlTransfer*>(self)->OnHeaderLine(TrimLineEnd(std::string_view(data, length)));
  return length;
}

// A new status line starts a new reply (after "100 Continue"); only the last one counts.
void CurlTransfer::OnHeaderLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    statusLine_ = line;
    replyHeaders_.clear();
    return;
  }
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return;
  replyHeaders_.push_back({std::string(line.substr(0, colon)), std::string(TrimBlanks(line.substr(colon + 1)))});
}

HttpResponse CurlTransfer::Finish(CURLcode code) {
  HttpResponse response;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(body_);
  response.headers = std::move(replyHeaders_);
  if (code != CURLE_OK) {
    response.result = ResultOf(code, leafCheck_.rejected);
    response.error = errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code));
  } else if (response.status < 200 || response.status >= 300) {
    // Only a 2xx reply answers the request; a redirect is not followed, so it is an error too.
    response.result = HttpResult::ProtocolError;
    response.error = TrimBlanks(statusLine_);
  } else {
    response.result = HttpResult::Success;
  }
  return response;
}

HttpResponse CurlTransfer::Failure(HttpResult result, std::string error) {
  HttpResponse response;
  response.result = result;
  response.error = std::move(error);
  return response;
}

}  // namespace tuvari::detail
