#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "player/enums.h"

namespace tuvari {

class Text;

// The world and level label of a game scene: hidden in the classic mode,
// else "FOREST\nLEVEL 3" and "PIPES\nX 30", refreshed each time it is shown.
class QuestWorldUI : public Component {
 public:
  Handle<Text> WorldDetail;
  Handle<Text> LevelPipes;

  // A world's name as the interface shows it ("STEAMPUNK").
  static std::string ShownName(Enums::Theme world);

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
