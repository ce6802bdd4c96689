#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tuvari {

// A 128-bit identifier; text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower-case hex.
class Guid {
 public:
  Guid() = default;
  explicit Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

  // A random (version 4) identifier from the secure random source.
  static Guid NewGuid();
  // Reads the hyphenated text form (either letter case); nothing for anything else.
  static std::optional<Guid> Parse(std::string_view text);

  std::string ToString() const;
  bool IsEmpty() const;
  const std::array<uint8_t, 16>& GetBytes() const { return bytes_; }
  bool operator==(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

}  // namespace tuvari
