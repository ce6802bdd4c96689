#pragma once
#include <string>

#include "engine/net/bytes.h"

namespace tuvari {

// Trusts exactly one server certificate: the one whose whole DER form has the
// expected SHA-256 digest. Usable as an HttpRequest::certificateCheck.
class CertificatePin {
 public:
  // `expectedSha256Hex`: 64 lower-case hexadecimal digits; kept as given.
  explicit CertificatePin(std::string expectedSha256Hex);

  // True when the certificate's digest equals the expected text exactly: no
  // case folding, no trimming. An empty expected digest accepts nothing.
  bool Accepts(ByteView certificateDer) const;
  bool operator()(ByteView certificateDer) const { return Accepts(certificateDer); }
  const std::string& Expected() const { return expected_; }

  // Lower-case hexadecimal SHA-256 of the whole DER certificate.
  static std::string DigestOf(ByteView certificateDer);

 private:
  std::string expected_;
};

}  // namespace tuvari
