#include "engine/net/certificate_pin.h"

#include "engine/net/digest.h"
#include "engine/net/hex.h"

namespace tuvari {

CertificatePin::CertificatePin(std::string expectedSha256Hex) : expected_(std::move(expectedSha256Hex)) {}

bool CertificatePin::Accepts(ByteView certificateDer) const {
  return !expected_.empty() && DigestOf(certificateDer) == expected_;
}

std::string CertificatePin::DigestOf(ByteView certificateDer) { return ToHex(Sha256(certificateDer)); }

}  // namespace tuvari
