#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Button;
class InputField;

// An on-screen keyboard: each key button types its object's name in upper
// case into the input field; the scenes bind backspace, space, extra
// characters and the search key to the operations below.
class KeyboardButtons : public Component {
 public:
  Handle<InputField> tmpInputField;
  std::vector<Handle<Button>> btns;
  Handle<GameObject> _Keyboard;

  // Removes the last character, when there is one.
  void OnBackspace();
  void OnSpace();
  void AddCharacter(const std::string& text);
  // Hides the keyboard.
  void OnSearch();

 protected:
  void Awake() override;

 private:
  void OnKeyPressed(const Handle<Button>& key);
  void Append(const std::string& text);
};

}  // namespace tuvari
