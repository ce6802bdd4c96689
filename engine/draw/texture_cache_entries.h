#pragma once
#include <SDL2/SDL.h>

namespace tuvari {

// Shared upkeep of the drawer's texture caches: maps whose entries carry a
// `texture` (possibly null) and the frame of their `lastUse`.

// Releases the entries unused for more than `keepFrames` frames.
template <class Map>
void DropUnusedTextures(Map& entries, long long frame, long long keepFrames) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (frame - it->second.lastUse <= keepFrames) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = entries.erase(it);
  }
}

// Releases every entry.
template <class Map>
void DropAllTextures(Map& entries) {
  for (auto& [key, entry] : entries)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries.clear();
}

}  // namespace tuvari
