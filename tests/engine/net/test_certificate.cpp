/*
 * Makes a P-256 key and a certificate signed with that same key, then exports the certificate as
 * DER bytes or a hex digest.
 */
#include "test_certificate.h"

#include <cstdio>
#include <stdexcept>

namespace tuvari::testing {

TestCertificate::TestCertificate() : key_(EVP_EC_gen("P-256"), &EVP_PKEY_free), certificate_(X509_new(), &X509_free) {
  if (!key_ || !certificate_) throw std::runtime_error("test key generation failed");
  X509* cert = certificate_.get();
  // The X.509 version field counts from zero, so 2 means version 3.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Starting a minute ago keeps a slightly slow clock from finding the certificate not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
  X509_set_pubkey(cert, key_.get());
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The signature covers the names, so they must be set before signing.
  X509_set_issuer_name(cert, name);
  if (X509_sign(cert, key_.get(), EVP_sha256()) <= 0) throw std::runtime_error("test certificate signing failed");
}

Bytes TestCertificate::Der() const {
  unsigned char* der = nullptr;
  // With der null, OpenSSL allocates the buffer, which must go back through OPENSSL_free.
  const int length = i2d_X509(certificate_.get(), &der);
  Bytes bytes(der, der + length);
  OPENSSL_free(der);
  return bytes;
}

std::string TestCertificate::Sha256Hex() const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  X509_digest(certificate_.get(), EVP_sha256(), digest, &length);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

}  // namespace tuvari::testing
