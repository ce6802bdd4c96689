#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class InputField;

// Opens the web host's on-screen keyboard for an input field.
class KeyboardHandler : public Component {
 public:
  Handle<InputField> inputField;

  // The host call "OpenKeyboard"; this build has no web host, so nothing happens.
  void OpenKeyboard();

 protected:
  void Start() override;
};

}  // namespace tuvari
