#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Button;
class Image;
class MapController;
class Text;

// One level button of a quest world page: its number, its state and look
// (locked, current or completed), and the tick that marks a completed level
// and where the map bird stands.
class ButtonStateController : public Component {
 public:
  enum class ButtonState { Locked = 0, Current = 1, Completed = 2 };

  Handle<MapController> myParent;  // set when the page lays out its buttons
  SpriteRef normal;
  SpriteRef current;
  int levelNumber = 1;  // 1 to 5
  ButtonState state = ButtonState::Locked;
  Handle<Text> levelText;
  Handle<Image> buttonImage;
  Handle<Button> levelButton;
  Handle<GameObject> tick;

  // Stores the state and shows it: current shows the `current` sprite; locked
  // and completed the `normal` one; only completed shows the tick.
  void SetState(ButtonState value);
  // The level number into the label.
  void UpdateLevelText();
  // The button's press: the page selects this level.
  void OnButtonClicked();

 protected:
  void OnEnable() override { UpdateLevelText(); }
};

}  // namespace tuvari
