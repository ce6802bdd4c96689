/*
 * Hands out one shared, read-only instance built from the struct's defaults.
 */
#include "engine/platform/number_format_info.h"

namespace tuvari {

const NumberFormatInfo& NumberFormatInfo::Invariant() {
  static const NumberFormatInfo invariant;
  return invariant;
}

}  // namespace tuvari
