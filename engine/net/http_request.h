#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/bytes.h"

namespace tuvari {

enum class HttpMethod { Get, Post };

struct HttpHeader {
  std::string name;
  std::string value;
};
// Headers in the order they are sent (requests) or were received (responses).
using HttpHeaders = std::vector<HttpHeader>;
// Header names compare without regard to ASCII case.
bool SameHeaderName(std::string_view a, std::string_view b);

// The trust decision for a TLS server, called inside the handshake with the
// DER bytes of the server's leaf certificate, on the main thread while the
// client polls. True accepts the server; false (or a throw) fails the
// handshake before any request byte is sent. It must not call the HttpClient.
using CertificateCheck = std::function<bool(ByteView leafCertificateDer)>;

// One HTTP request as the caller builds it.
struct HttpRequest {
  // Whole-transfer limit of a request unless the caller sets another.
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

  HttpMethod method = HttpMethod::Get;
  // "http" or "https"; only "https" when a certificate check is set.
  std::string url;
  // Sent after the client's own ("Host", "Accept") in this order; a header
  // given here replaces the client's own of the same name. No CR or LF.
  HttpHeaders headers;
  // The raw body of a POST, sent as it is.
  Bytes body;
  // When set, it alone decides whether the server is trusted (the system CA
  // store and the host name are not consulted) and every request gets a new
  // connection without TLS session reuse, so each handshake is checked.
  // When empty, the server must chain to the system CA store and match the host.
  CertificateCheck certificateCheck;
  // Real time, for the whole transfer; zero waits without limit.
  std::chrono::milliseconds timeout = kDefaultTimeout;

  static HttpRequest Get(std::string url, HttpHeaders headers = {});
  static HttpRequest Post(std::string url, Bytes body, HttpHeaders headers = {});
};

}  // namespace tuvari
