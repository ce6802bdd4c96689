#pragma once
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite.h"

namespace tuvari {

// Turns a text into a QR-code picture: black modules on white, with the
// standard quiet zone of four modules, PIXELS_PER_MODULE pixels a module.
class QRGenerator : public Component {
 public:
  static constexpr int kQuietZone = 4;  // modules

  int PIXELS_PER_MODULE = 10;

  // An empty picture when the text is empty or too long for a QR code.
  PixelImage GenerateQRCodeImage(std::string_view text) const;
  // The picture as a sprite (null when there is no code).
  SpriteRef GenerateQRCode(std::string_view text) const;
};

}  // namespace tuvari
