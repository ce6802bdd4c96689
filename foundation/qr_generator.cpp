/*
 * Encodes a text, paints each dark module as a block of pixels on an all-white image, and wraps
 * that image in a sprite. A width of 0 tells the sprite step that encoding failed, and it then
 * returns null.
 */
#include "foundation/qr_generator.h"

#include <algorithm>
#include <memory>

#include "engine/platform/log.h"
#include "engine/qr/qr_code.h"

namespace tuvari {

PixelImage QRGenerator::GenerateQRCodeImage(std::string_view text) const {
  const auto code = QrCode::Encode(text);
  if (!code) {
    Log::Warning("QRGenerator: no QR code for a text of " + std::to_string(text.size()) + " bytes.");
    return {};
  }
  // A setting of zero or less counts as one pixel a module.
  const int scale = std::max(1, PIXELS_PER_MODULE);
  const int modules = code->Size() + 2 * kQuietZone;
  PixelImage image;
  image.width = image.height = modules * scale;
  image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 255);
  for (int y = 0; y < code->Size(); ++y) {
    for (int x = 0; x < code->Size(); ++x) {
      if (!code->IsDark(x, y)) continue;
      for (int py = 0; py < scale; ++py) {
        // At scale 10, module (0, 0) starts at pixel (40, 40), past the quiet zone.
        const size_t row = static_cast<size_t>((y + kQuietZone) * scale + py) * image.width;
        auto* pixel = &image.rgba[(row + static_cast<size_t>((x + kQuietZone) * scale)) * 4];
        // Only the three colour bytes are cleared; alpha keeps its 255, so dark modules stay
        // opaque.
        for (int px = 0; px < scale; ++px, pixel += 4) std::fill(pixel, pixel + 3, 0);
      }
    }
  }
  return image;
}

SpriteRef QRGenerator::GenerateQRCode(std::string_view text) const {
  auto image = std::make_shared<PixelImage>(GenerateQRCodeImage(text));
  if (image->width == 0) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "QRCode";
  sprite->rect = {0, 0, static_cast<float>(image->width), static_cast<float>(image->height)};
  sprite->image = std::move(image);
  return sprite;
}

}  // namespace tuvari
