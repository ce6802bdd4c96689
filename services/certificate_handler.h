#pragma once
#include <optional>
#include <string>

#include "engine/net/bytes.h"

namespace tuvari {

// The trust decision for a backend connection, called inside the TLS
// handshake with the server's DER certificate: the server is accepted only
// when the SHA-256 of the whole certificate, in lower-case hex, equals the
// pinned digest exactly. An empty pin accepts nothing. One per request.
class WebGLCertificateHandler {
 public:
  // `trustedHash`: the pinned digest, 64 lower-case hex digits.
  explicit WebGLCertificateHandler(std::string trustedHash);

  // True accepts the connection; a mismatch is logged and rejects.
  bool ValidateCertificate(ByteView certificateData) const;
  bool operator()(ByteView certificateData) const { return ValidateCertificate(certificateData); }

  // Lower-case hex SHA-256 of the bytes; nothing after a (logged) error.
  static std::optional<std::string> GetPublicKeyHash(ByteView certificateData);
  // Two lower-case hex digits per byte, in order ("" for no bytes).
  static std::string ConvertByteArrayToHexString(ByteView bytes);

 private:
  std::string trustedHash_;
};

}  // namespace tuvari
