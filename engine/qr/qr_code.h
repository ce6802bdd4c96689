#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace tuvari {

// How much of a QR code may be damaged and still read: about 7, 15, 25 and 30 %.
enum class QrErrorCorrection { Low, Medium, Quartile, High };

// A QR code as a square of modules (dark or light), row 0 at the top, without
// the quiet zone around it. Built by libqrencode from the text's bytes (UTF-8
// as given) in 8-bit mode, at the smallest version that holds them.
class QrCode {
 public:
  // None when the text is empty or too long for the largest version (40).
  static std::optional<QrCode> Encode(std::string_view text, QrErrorCorrection level = QrErrorCorrection::Low);

  // 1..40; the side is 17 + 4 * version modules.
  int Version() const { return version_; }
  // Modules per side.
  int Size() const { return size_; }
  // True for a dark module; x to the right, y down from the top left.
  bool IsDark(int x, int y) const { return dark_[static_cast<size_t>(y) * size_ + x]; }

 private:
  QrCode(int version, int size, std::vector<bool> dark) : version_(version), size_(size), dark_(std::move(dark)) {}

  int version_ = 0;
  int size_ = 0;
  std::vector<bool> dark_;
};

}  // namespace tuvari
