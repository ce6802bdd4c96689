#include "engine/net/tls_leaf_check.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace tuvari::detail {
namespace {

bool RunCheck(LeafCheck& leafCheck, X509* leaf) {
  if (leaf == nullptr || !leafCheck.check) return false;
  unsigned char* der = nullptr;
  const int length = i2d_X509(leaf, &der);
  if (length <= 0) return false;
  bool accepted = false;
  // A throw must not cross OpenSSL's C frames; it counts as a rejection.
  try {
    accepted = leafCheck.check(ByteView(der, static_cast<std::size_t>(length)));
  } catch (...) {
    accepted = false;
  }
  OPENSSL_free(der);
  return accepted;
}

// Replaces OpenSSL's chain verification: 1 trusts the server, 0 fails the handshake.
int VerifyLeaf(X509_STORE_CTX* store, void* arg) {
  auto& leafCheck = *static_cast<LeafCheck*>(arg);
  if (RunCheck(leafCheck, X509_STORE_CTX_get0_cert(store))) return 1;
  leafCheck.rejected = true;
  X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
  return 0;
}

// Called by curl for each new TLS context, after its own settings.
CURLcode OnSslContext(CURL* /*easy*/, void* sslContext, void* arg) {
  auto* context = static_cast<SSL_CTX*>(sslContext);
  // The client only aborts the handshake on a failed verification in peer mode.
  SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  SSL_CTX_set_cert_verify_callback(context, VerifyLeaf, arg);
  return CURLE_OK;
}

}  // namespace

CURLcode InstallLeafCheck(CURL* easy, LeafCheck& leafCheck) {
  CURLcode code = curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
  if (code == CURLE_OK) code = curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &leafCheck);
  return code;
}

}  // namespace tuvari::detail
