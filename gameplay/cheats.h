#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Developer control of the scenes: win the running round.
class Cheats : public Component {
 public:
  // Classic: best score, then 1.5 s (real time) later the round stops and the
  // trophy earnings show. Quest: the level counts as won and the round ends in 2 s.
  void WinGame();
};

}  // namespace tuvari
