#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace tuvari {

// Every sound by name. Until real sounds are registered each name resolves to
// a generated placeholder tone; registering a clip under a name replaces it for
// every later lookup. The same name always gives the same shared clip.
// Placeholders: flap, death, feather, finish, click, crack, egg_open, reward,
// coin, upgrade, home_music.
class AudioClipLibrary {
 public:
  // Registered sound first, then the placeholder; null for an unknown name.
  static AudioClipRef Get(std::string_view name);
  static bool Has(std::string_view name) { return Get(name) != nullptr; }
  static void Register(AudioClip clip);
  static void ResetToPlaceholders();
  static std::vector<std::string> Names();
};

}  // namespace tuvari
