#pragma once
#include <curl/curl.h>

#include "engine/net/http_request.h"

namespace tuvari::detail {

// The certificate check of one transfer and what it decided.
struct LeafCheck {
  CertificateCheck check;
  bool rejected = false;
};

// Makes the check the whole server verification of the transfer's TLS
// connections: OpenSSL calls it once per handshake with the leaf certificate
// instead of its chain verification, and a false fails the handshake at once.
// The check must outlive the transfer. Fails when curl's TLS is not OpenSSL.
CURLcode InstallLeafCheck(CURL* easy, LeafCheck& leafCheck);

}  // namespace tuvari::detail
