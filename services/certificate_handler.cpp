/*
 * Accepts or rejects a server certificate by comparing its digest with the pinned one. Every path
 * that does not reach an exact match ends in a logged rejection.
 */
#include "services/certificate_handler.h"

#include <exception>

#include "engine/net/certificate_pin.h"
#include "engine/net/hex.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {

WebGLCertificateHandler::WebGLCertificateHandler(std::string trustedHash) : trustedHash_(std::move(trustedHash)) {}

bool WebGLCertificateHandler::ValidateCertificate(ByteView certificateData) const {
  const std::optional<std::string> digest = GetPublicKeyHash(certificateData);
  // Exact ordinal comparison: no case folding, no trimming.
  if (digest && !trustedHash_.empty() && *digest == trustedHash_) return true;
  Log::Error("Public key hash does not match!");
  return false;
}

std::optional<std::string> WebGLCertificateHandler::GetPublicKeyHash(ByteView certificateData) {
  // An exception becomes an empty result, which ValidateCertificate treats as a mismatch, so a
  // digest that cannot be computed rejects the connection instead of throwing into the handshake.
  try {
    return CertificatePin::DigestOf(certificateData);
  } catch (...) {
    Log::Error("Error while computing public key hash: " + DescribeException(std::current_exception()));
    return std::nullopt;
  }
}

std::string WebGLCertificateHandler::ConvertByteArrayToHexString(ByteView bytes) { return ToHex(bytes); }

}  // namespace tuvari
