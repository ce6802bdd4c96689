/*
 * Helpers that encode Base64, decode hex and drive the engine until an HTTP task ends.
 */
#include "test_support.h"

#include <openssl/evp.h>

namespace tuvari::testing {

std::string TestBase64(ByteView bytes) {
  // The extra byte holds the NUL that EVP_EncodeBlock writes. Five bytes need 4 * (7 / 3) + 1 = 9,
  // and the resize leaves 8.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                     static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(length));
  return text;
}

Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  // Takes digits in pairs, so "0aff" gives 10 and 255; an odd last digit is ignored.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

bool StepUntilDone(Engine& engine, HttpClient& http, const Task<HttpResponse>& task,
                   std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    engine.Step();
    http.WaitForActivity(std::chrono::milliseconds(5));
  }
  return task.IsCompleted();
}

}  // namespace tuvari::testing
