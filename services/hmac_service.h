#pragma once
#include <string>
#include <string_view>

namespace tuvari {

// The request signature.
class HmacService {
 public:
  // Base64 of HMAC-SHA256 keyed with the UTF-8 bytes of the secret over the UTF-8 bytes of the data.
  static std::string GenerateHmac(std::string_view data, std::string_view secretKey);
};

}  // namespace tuvari
