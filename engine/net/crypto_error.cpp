#include "engine/net/crypto_error.h"

#include <openssl/err.h>

namespace tuvari {

CryptoError::CryptoError(const std::string& what) : std::runtime_error(what) {}

void ThrowCryptoError(const std::string& what) {
  const unsigned long code = ERR_peek_last_error();
  std::string message = what;
  if (code != 0) {
    char reason[256];
    ERR_error_string_n(code, reason, sizeof reason);
    message += " (";
    message += reason;
    message += ")";
  }
  ERR_clear_error();
  throw CryptoError(message);
}

}  // namespace tuvari
