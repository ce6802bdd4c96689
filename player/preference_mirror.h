#pragma once

namespace tuvari {

class PlayerProfile;

// The plain copy of the quest position, the classic counters, the run totals
// and the helmet state in the preference store, under the profile's key
// prefix. Written by every profile save; read after the JSON on every load,
// so for these values the device's own store wins.
struct PreferenceMirror {
  // Stores the fourteen values, then flushes the store.
  static void Write(const PlayerProfile& profile);
  // Reads them (and "hasAdsRemoved") with their defaults. An enumeration value
  // outside its defined range counts as absent and is logged.
  static void Apply(PlayerProfile& profile);
};

}  // namespace tuvari
