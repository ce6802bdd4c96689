/*
 * Turns button clicks into edits of one input field. Keys, space and extra characters all go
 * through Append, which sets the whole text again, while backspace cuts the text's end.
 */
#include "foundation/keyboard_buttons.h"

#include "engine/platform/log.h"
#include "engine/platform/utf.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/extension_methods.h"

namespace tuvari {

void KeyboardButtons::Awake() {
  for (const Handle<Button>& key : btns) {
    // The handle is captured by value, because the listener outlives the loop variable.
    if (Button* button = key.Get()) button->onClick.AddListener([this, key] { OnKeyPressed(key); }, this);
  }
}

void KeyboardButtons::OnKeyPressed(const Handle<Button>& key) {
  if (!tmpInputField || !key) {
    Log::Warning("KeyboardButtons: input field or key is not assigned.");
    return;
  }
  Append(ExtensionMethods::ToUpper(key->GetGameObject().GetName()));
}

void KeyboardButtons::OnBackspace() {
  InputField* field = tmpInputField.Get();
  if (!field || field->GetText().empty()) return;
  std::string text = field->GetText();
  // Cuts from the start of the last code point, so a character of several bytes goes whole: "aé"
  // becomes "a", not a broken sequence.
  text.erase(Utf::LastCodePointStart(text));
  field->SetText(std::move(text));
}

void KeyboardButtons::OnSpace() { Append(" "); }

void KeyboardButtons::AddCharacter(const std::string& text) { Append(text); }

void KeyboardButtons::OnSearch() {
  if (GameObject* keyboard = _Keyboard.Get()) keyboard->SetActive(false);
}

void KeyboardButtons::Append(const std::string& text) {
  if (InputField* field = tmpInputField.Get()) field->SetText(field->GetText() + text);
}

}  // namespace tuvari
