#pragma once
#include "engine/net/bytes.h"

namespace tuvari {

// Size of a SHA-256 digest and of an HMAC-SHA256 tag, in bytes.
inline constexpr std::size_t kSha256Size = 32;

// SHA-256 of the bytes (32 bytes).
Bytes Sha256(ByteView data);
// HMAC-SHA256 of the message under the key (32 bytes); any key length, empty included.
Bytes HmacSha256(ByteView key, ByteView message);

}  // namespace tuvari
