/*
 * Signs text with a shared secret; note that HmacSha256 takes the key first, GenerateHmac the
 * data.
 */
#include "services/hmac_service.h"

#include "engine/net/bytes.h"
#include "engine/net/digest.h"
#include "engine/platform/base64.h"

namespace tuvari {

std::string HmacService::GenerateHmac(std::string_view data, std::string_view secretKey) {
  return Base64::Encode(HmacSha256(AsBytes(secretKey), AsBytes(data)));
}

}  // namespace tuvari
