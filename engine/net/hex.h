#pragma once
#include <string>

#include "engine/net/bytes.h"

namespace tuvari {

// Each byte as two lower-case hexadecimal digits, in order ("" for no bytes).
std::string ToHex(ByteView bytes);

}  // namespace tuvari
