#pragma once
#include "engine/net/bytes.h"

struct evp_pkey_st;

namespace tuvari::detail {

// RSA-OAEP with SHA-1, MGF1-SHA-1 and an empty label: encrypts under a
// public key or decrypts under a private one. Throws CryptoError.
Bytes RunOaepSha1(evp_pkey_st* key, bool encrypt, ByteView input);

}  // namespace tuvari::detail
