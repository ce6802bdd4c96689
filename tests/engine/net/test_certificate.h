#pragma once
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

#include "engine/net/bytes.h"

namespace tuvari::testing {

// A P-256 key and a self-signed certificate for 127.0.0.1, made fresh.
class TestCertificate {
 public:
  TestCertificate();
  EVP_PKEY* Key() const { return key_.get(); }
  X509* Certificate() const { return certificate_.get(); }
  // The certificate's DER bytes.
  Bytes Der() const;
  // Lower-case hex SHA-256 of the DER form, computed by OpenSSL's own X509_digest.
  std::string Sha256Hex() const;

 private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
  std::unique_ptr<X509, decltype(&X509_free)> certificate_;
};

}  // namespace tuvari::testing
