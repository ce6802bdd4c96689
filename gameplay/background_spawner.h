#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// The endless ground: pooled tiles chained one after the other. Each tile is
// placed after the previous tile's anchor (its first child); the tiles ask
// for the next one when they leave the screen.
class BackgroundSpawner : public Component {
 public:
  Handle<GameObject> _GroundParent;
  std::string _Ground;  // the tile template's name: the pool key
  float _GroundY = 0;   // the tile template's world y: the first tile's local y
  int _AmountOnStart = 4;
  float _Offset = 0;     // local x of a new tile after the previous tile's anchor
  float _StartingX = 0;  // local x of the first tile
  bool SpawnOnAwake = false;
  Handle<GameObject> previousPipe;  // the tile placed last

  // Places the next tile; with init a tile after a previous one sits on its anchor.
  void Spawn(bool init);

 protected:
  void Awake() override;

 private:
  void SpawnStartTiles();
};

}  // namespace tuvari
