#pragma once
#include <string>
#include <string_view>

#include "engine/net/bytes.h"
#include "engine/net/http_request.h"

namespace tuvari {

enum class HttpResult {
  Success,              // a reply with a 2xx status
  ProtocolError,        // a reply with any other status; redirects are not followed
  ConnectionError,      // no reply: connect, TLS or transfer failure
  CertificateRejected,  // the server's certificate was not trusted
  TimedOut,             // the request's time limit passed
  Aborted,              // cancelled by the caller
  InvalidRequest,       // the request could not be built (bad URL scheme, header)
};

// The outcome of one request. Failures are outcomes too: the task of a
// request always completes with a response and never throws.
struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  // The HTTP status code; 0 when no reply arrived.
  long status = 0;
  Bytes body;
  HttpHeaders headers;
  // Empty on success. For an error status the status line ("HTTP/1.1 500
  // Internal Server Error", "HTTP/1.1 302 Found"), else the transport's
  // reason. Never holds body or header values.
  std::string error;

  bool IsSuccess() const { return result == HttpResult::Success; }
  // The body as text (replies are UTF-8).
  std::string BodyText() const;
  // The value of the first header of that name (ASCII case ignored), or null.
  const std::string* FindHeader(std::string_view name) const;
};

}  // namespace tuvari
