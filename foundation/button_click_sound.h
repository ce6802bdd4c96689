#pragma once
#include <string>

#include "engine/core/component.h"

namespace tuvari {

// Gives its button the interface click and, when set, an analytics event sent
// on every click before the sound.
class ButtonClickSound : public Component {
 public:
  // One text parameter of the event.
  struct AnalyticEvent {
    std::string key;
    std::string value;
  };

  // Empty: no event, only the click.
  std::string _AnalyticEvent;
  // No key: the bare event. With _Parameter2's key too: both parameters.
  AnalyticEvent _Parameter;
  AnalyticEvent _Parameter2;

  // What one click does: the event (when set), then the click sound.
  void OnClick();

 protected:
  void Start() override;
};

}  // namespace tuvari
