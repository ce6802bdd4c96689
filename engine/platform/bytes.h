#pragma once
#include <cstdint>
#include <vector>

namespace tuvari {

// Owned raw bytes; the same alias as the net layer's.
using Bytes = std::vector<std::uint8_t>;

}  // namespace tuvari
