/*
 * Runs a small HTTP(S) server on one background thread, so that tests can see what a client really
 * sent. The constructor opens the listener and starts Run, which accepts one connection at a time
 * and hands it to Serve for the handshake and one or more exchanges. Exchange collects a request,
 * records it and writes the canned reply. Counters, requests and the reply are shared with the
 * test thread under mutex_, and changed_ wakes waiting tests when a request or a connection is
 * done.
 */
#include "test_https_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tuvari::testing {
namespace {

// Also bounds how long an idle poll delays the server thread in noticing stop_.
constexpr int kWaitMs = 20;

// Reading and writing over TLS or a bare socket.
class Channel {
 public:
  Channel(int socket, SSL* ssl) : socket_(socket), ssl_(ssl) {}

  // Bytes read (> 0), 0 when nothing came in a short while, -1 once closed.
  int Read(char* buffer, int size) {
    // Bytes that OpenSSL has already decrypted no longer show on the socket. Polling then could
    // report silence while data waits, so the poll is skipped.
    if (ssl_ == nullptr || SSL_pending(ssl_) == 0) {
      pollfd wait{socket_, POLLIN, 0};
      const int ready = ::poll(&wait, 1, kWaitMs);
      if (ready == 0) return 0;
      if (ready < 0) return -1;
    }
    if (ssl_ == nullptr) {
      const ssize_t got = ::recv(socket_, buffer, static_cast<size_t>(size), 0);
      // An orderly close (0) and an error both become -1, because 0 already means "nothing yet".
      return got > 0 ? static_cast<int>(got) : -1;
    }
    const int got = SSL_read(ssl_, buffer, size);
    if (got > 0) return got;
    // WANT_READ means that no whole TLS record has arrived yet, so the caller may try again. Any
    // other result ends the connection.
    return SSL_get_error(ssl_, got) == SSL_ERROR_WANT_READ ? 0 : -1;
  }

  void Write(const Bytes& data) {
    if (ssl_ != nullptr)
      SSL_write(ssl_, data.data(), static_cast<int>(data.size()));
    else
      ::send(socket_, data.data(), data.size(), MSG_NOSIGNAL);
  }

 private:
  int socket_;
  SSL* ssl_;
};

// Expects the head without its closing blank line. The first line is split at its first and last
// space: in "GET /a HTTP/1.1" these are at 3 and 6, so the target is the 6 - 3 - 1 = 2 characters
// "/a".
HttpHeaders ParseHeaders(std::string_view head, std::string& method, std::string& target) {
  HttpHeaders headers;
  size_t lineStart = 0;
  bool first = true;
  while (lineStart < head.size()) {
    size_t lineEnd = head.find("\r\n", lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = head.size();
    const std::string_view line = head.substr(lineStart, lineEnd - lineStart);
    // For the last line, which has no CRLF, this lands past the end and stops the loop.
    lineStart = lineEnd + 2;
    if (first) {
      first = false;
      const size_t space = line.find(' ');
      method = line.substr(0, space);
      target = line.substr(space + 1, line.rfind(' ') - space - 1);
      continue;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    headers.push_back({std::string(line.substr(0, colon)), std::string(value)});
  }
  return headers;
}

// The first match wins. A request without the header counts as having no body, so it is complete
// at the blank line.
size_t ContentLength(const HttpHeaders& headers) {
  for (const HttpHeader& h : headers)
    if (SameHeaderName(h.name, "Content-Length")) return std::stoul(h.value);
  return 0;
}

Bytes ReplyBytes(const CannedReply& reply, bool keepAlive) {
  std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
  head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  // HTTP/1.1 connections persist by default, so just the closing case needs a header.
  if (!keepAlive) head += "Connection: close\r\n";
  for (const HttpHeader& h : reply.headers) head += h.name + ": " + h.value + "\r\n";
  head += "\r\n";
  Bytes bytes = ToBytes(head);
  bytes.insert(bytes.end(), reply.body.begin(), reply.body.end());
  return bytes;
}

}  // namespace

TestHttpsServer::TestHttpsServer(ServerOptions options) : options_(options) {
  context_ = SSL_CTX_new(TLS_server_method());
  if (context_ == nullptr || SSL_CTX_use_certificate(context_, certificate_.Certificate()) != 1 ||
      SSL_CTX_use_PrivateKey(context_, certificate_.Key()) != 1 ||
      SSL_CTX_set_max_proto_version(context_, options_.maxTlsVersion) != 1)
    throw std::runtime_error("test TLS context failed");
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port was left at 0, so the system picks a free one and getsockname reads it back. Servers
  // in parallel tests therefore don't compete for a fixed port.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("test server could not listen");
  port_ = ntohs(address.sin_port);
  // Started last, because the thread uses the context, the listener and the options at once.
  thread_ = std::thread([this] { Run(); });
}

TestHttpsServer::~TestHttpsServer() {
  stop_ = true;
  // The thread must have ended before the listener is closed and the context freed, since it uses
  // both.
  thread_.join();
  ::close(listener_);
  SSL_CTX_free(context_);
}

std::string TestHttpsServer::Url(const std::string& path) const {
  return std::string(options_.tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpsServer::SetReply(CannedReply reply) {
  std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

bool TestHttpsServer::WaitForConnections(int count, std::chrono::milliseconds limit) {
  // The predicate runs with mutex_ held, as the wait reacquires it before each check. The result
  // is false if the limit passes first.
  return WaitFor([&] { return connectionsEnded_ >= count; }, limit);
}

bool TestHttpsServer::WaitForRequests(int count, std::chrono::milliseconds limit) {
  return WaitFor([&] { return static_cast<int>(requests_.size()) >= count; }, limit);
}

int TestHttpsServer::FailedHandshakes() const {
  std::lock_guard lock(mutex_);
  return failedHandshakes_;
}

int TestHttpsServer::CompletedHandshakes() const {
  std::lock_guard lock(mutex_);
  return completedHandshakes_;
}

std::size_t TestHttpsServer::RequestBytes() const {
  std::lock_guard lock(mutex_);
  return requestBytes_;
}

std::vector<ReceivedRequest> TestHttpsServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void TestHttpsServer::Run() {
  while (!stop_) {
    pollfd wait{listener_, POLLIN, 0};
    // Polling with a timeout, rather than blocking in accept, lets the loop see stop_ when no
    // client comes.
    if (::poll(&wait, 1, kWaitMs) <= 0) continue;
    const int socket = ::accept(listener_, nullptr, nullptr);
    if (socket >= 0) Serve(socket);
  }
}

void TestHttpsServer::Serve(int socket) {
  timeval guard{5, 0};  // a stalled handshake must not hang the server
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
  SSL* ssl = nullptr;
  bool handshakeFailed = false;
  if (options_.tls) {
    ssl = SSL_new(context_);
    SSL_set_fd(ssl, socket);
    handshakeFailed = SSL_accept(ssl) != 1;
  }
  if (!handshakeFailed) {
    {
      std::lock_guard lock(mutex_);
      // Without TLS handshakeFailed stays false, so plain connections are counted here too.
      ++completedHandshakes_;
    }
    bool open = Exchange(ssl, socket);
    while (open && options_.keepAlive) open = Exchange(ssl, socket);
    // The TLS goodbye is sent just when the last exchange was answered, not after the client left
    // or a hanging reply ended.
    if (open && ssl != nullptr) SSL_shutdown(ssl);
  }
  // Freeing null does nothing, which covers plain HTTP. SSL_set_fd does not hand over the socket,
  // so it is closed separately.
  SSL_free(ssl);
  ::close(socket);
  Finish(handshakeFailed);
}

// Reads one request and answers it; false when the client went away first.
bool TestHttpsServer::Exchange(SSL* ssl, int socket) {
  Channel channel(socket, ssl);
  std::string data;
  size_t headEnd = std::string::npos;
  size_t total = 0;
  ReceivedRequest request;
  char buffer[4096];
  while (!stop_) {
    const int got = channel.Read(buffer, sizeof buffer);
    if (got < 0) return false;
    data.append(buffer, static_cast<size_t>(got));
    {
      std::lock_guard lock(mutex_);
      requestBytes_ += static_cast<size_t>(got);
    }
    // The search covers all data so far, so a blank line split between two reads is still found.
    // Once found, the head is not parsed again.
    if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
      request.headers = ParseHeaders(std::string_view(data).substr(0, headEnd), request.method, request.target);
      // With the blank line at 50 and a Content-Length of 10, the request is complete at 50 + 4 +
      // 10 = 64 bytes.
      total = headEnd + 4 + ContentLength(request.headers);
    }
    if (headEnd != std::string::npos && data.size() >= total) break;
  }
  // A stop can end the loop before the head is complete, and headEnd would then be unusable below.
  if (stop_) return false;
  request.body = ToBytes(std::string_view(data).substr(headEnd + 4, total - headEnd - 4));
  CannedReply reply;
  {
    std::lock_guard lock(mutex_);
    // Recorded before the reply is written, so a client that has its answer will find the request
    // in Requests(). The reply is copied so that the lock is not held while writing.
    requests_.push_back(std::move(request));
    reply = reply_;
  }
  changed_.notify_all();
  if (reply.hang) {
    // Discards further input; a negative read means that the client has gone.
    while (!stop_ && channel.Read(buffer, sizeof buffer) >= 0) {
    }
    return false;
  }
  channel.Write(ReplyBytes(reply, options_.keepAlive));
  return true;
}

void TestHttpsServer::Finish(bool handshakeFailed) {
  {
    std::lock_guard lock(mutex_);
    // Both counters change under one lock, so a test woken by the connection count also sees the
    // matching handshake failure.
    ++connectionsEnded_;
    if (handshakeFailed) ++failedHandshakes_;
  }
  changed_.notify_all();
}

}  // namespace tuvari::testing
