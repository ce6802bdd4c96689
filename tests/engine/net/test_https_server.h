#pragma once
#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/bytes.h"
#include "engine/net/http_request.h"
#include "test_certificate.h"

namespace tuvari::testing {

struct ReceivedRequest {
  std::string method;
  std::string target;
  HttpHeaders headers;
  Bytes body;
};

struct CannedReply {
  int status = 200;
  std::string reason = "OK";
  HttpHeaders headers;
  Bytes body;
  // Read the request, then never answer (until the client goes or the server stops).
  bool hang = false;
};

struct ServerOptions {
  bool tls = true;
  // Highest TLS version offered (TLS1_2_VERSION, TLS1_3_VERSION).
  int maxTlsVersion = TLS1_3_VERSION;
  // Keep each connection open for further requests instead of closing it after one.
  bool keepAlive = false;
};

// A one-connection-at-a-time HTTP(S) server on 127.0.0.1 with a fresh
// self-signed certificate, on a background thread. It records every
// handshake, every byte of request data and every request it parsed.
class TestHttpsServer {
 public:
  explicit TestHttpsServer(ServerOptions options = {});
  ~TestHttpsServer();

  std::string Url(const std::string& path = "/") const;
  const TestCertificate& Certificate() const { return certificate_; }
  void SetReply(CannedReply reply);

  // Blocks until this many connections have ended in total.
  bool WaitForConnections(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Blocks until this many requests have been read in full.
  bool WaitForRequests(int count, std::chrono::milliseconds limit = std::chrono::seconds(10));
  int FailedHandshakes() const;
  int CompletedHandshakes() const;
  // Bytes of request data received after the handshakes, over all connections.
  std::size_t RequestBytes() const;
  std::vector<ReceivedRequest> Requests() const;

 private:
  void Run();
  void Serve(int socket);
  bool Exchange(SSL* ssl, int socket);
  void Finish(bool handshakeFailed);
  template <class Predicate>
  bool WaitFor(Predicate done, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, done);
  }

  ServerOptions options_;
  TestCertificate certificate_;
  SSL_CTX* context_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  CannedReply reply_;
  int connectionsEnded_ = 0;
  int failedHandshakes_ = 0;
  int completedHandshakes_ = 0;
  std::size_t requestBytes_ = 0;
  std::vector<ReceivedRequest> requests_;
  std::thread thread_;
};

}  // namespace tuvari::testing
