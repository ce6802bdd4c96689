#pragma once
#include <stdexcept>
#include <string>

namespace tuvari {

// A failed crypto operation. The message names what failed and carries
// OpenSSL's reason when it gave one; it never holds key or payload bytes.
class CryptoError : public std::runtime_error {
 public:
  explicit CryptoError(const std::string& what);
};

// Throws a CryptoError with the message and OpenSSL's pending reason, and
// empties OpenSSL's error queue so that no stale error reaches later TLS code.
[[noreturn]] void ThrowCryptoError(const std::string& what);

}  // namespace tuvari
