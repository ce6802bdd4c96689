#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/platform/bytes.h"

namespace tuvari {

// GZip streams (RFC 1952) through zlib at its default level.
class GZip {
 public:
  static constexpr size_t kDefaultMaxOutput = 256u << 20;

  static Bytes Compress(const Bytes& data);
  static Bytes Compress(std::string_view data);
  // Nothing for data that is not a complete GZip stream (bad header, bad
  // checksum, cut short, trailing bytes) or that would inflate beyond
  // `maxOutput` bytes. Members written back to back are joined.
  static std::optional<Bytes> Decompress(const Bytes& data, size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace tuvari
