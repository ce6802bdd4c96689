#include "foundation/keyboard_handler.h"

#include <string>

#include "engine/ui/input_field.h"

namespace tuvari {

void KeyboardHandler::Start() {
  // The end of editing is listened to but needs no answer.
  if (InputField* field = inputField.Get()) field->onEndEdit.AddListener([](const std::string&) {}, this);
}

void KeyboardHandler::OpenKeyboard() {}

}  // namespace tuvari
