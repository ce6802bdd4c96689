#include "engine/qr/qr_code.h"

#include <qrencode.h>

#include <memory>

namespace tuvari {
namespace {

// The most 8-bit bytes any QR code holds (version 40 at the lowest correction).
constexpr size_t kMaxBytes = 2953;

QRecLevel ToLibraryLevel(QrErrorCorrection level) {
  switch (level) {
    case QrErrorCorrection::Low: return QR_ECLEVEL_L;
    case QrErrorCorrection::Medium: return QR_ECLEVEL_M;
    case QrErrorCorrection::Quartile: return QR_ECLEVEL_Q;
    case QrErrorCorrection::High: return QR_ECLEVEL_H;
  }
  return QR_ECLEVEL_L;
}

struct QrCodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

std::optional<QrCode> QrCode::Encode(std::string_view text, QrErrorCorrection level) {
  if (text.empty() || text.size() > kMaxBytes) return std::nullopt;
  // encodeData takes the bytes as they are (a NUL inside the text included);
  // version 0 asks for the smallest version that fits.
  std::unique_ptr<QRcode, QrCodeFree> code(QRcode_encodeData(static_cast<int>(text.size()),
                                                             reinterpret_cast<const unsigned char*>(text.data()), 0,
                                                             ToLibraryLevel(level)));
  if (!code) return std::nullopt;
  const int size = code->width;
  std::vector<bool> dark(static_cast<size_t>(size) * size);
  // Bit 0 of each byte is the module's colour; the other bits say what the module belongs to.
  for (size_t i = 0; i < dark.size(); ++i) dark[i] = (code->data[i] & 1) != 0;
  return QrCode(code->version, size, std::move(dark));
}

}  // namespace tuvari
