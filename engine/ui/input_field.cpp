/*
 * Keeps the text, its display and the editing state of a text entry in step. Typing, Backspace and
 * SetText go through Set, which applies the limit, refreshes the display and notifies. Editing is
 * tracked by focused_, and the ways of ending it meet in EndEdit, which runs onEndEdit once per
 * edit.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input_system.h"
#include "engine/platform/utf.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"

namespace tuvari {
namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Cuts a UTF-8 text after the given number of characters.
std::string FirstCharacters(const std::string& s, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(s[i])) continue;
    // Cuts where the next character starts, so multi-byte characters stay whole: "héy" with a
    // count of 2 stops at byte 3 and gives "hé".
    if (seen++ == count) return s.substr(0, i);
  }
  return s;
}
}  // namespace

void InputField::Set(std::string text, bool notify) {
  if (characterLimit > 0 && Utf::CodePointCount(text) > static_cast<size_t>(characterLimit))
    text = FirstCharacters(text, static_cast<size_t>(characterLimit));
  // Compared after the cut, so typing at the limit changes nothing and sends no notification.
  if (text == text_) return;
  text_ = std::move(text);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
  if (Text* t = textComponent.Get()) t->SetText(text_);
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  if (UiEventSystem* events = UiEventSystem::Current()) events->SetSelected(&GetGameObject());
  // Set here as well, so editing also starts when there is no event system to call OnSelect.
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  if (UiEventSystem* events = UiEventSystem::Current(); events && events->GetSelected() == &GetGameObject())
    events->SetSelected(nullptr);  // comes back through OnDeselect
  // Covers a field that is not the selected object or has no event system. When OnDeselect has
  // already ended the edit, this call returns at the focused_ test.
  EndEdit();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the listeners run, so one that deactivates the field does not trigger onEndEdit
  // again.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& data) {
  if (data.button == 0) ActivateInputField();
}

void InputField::OnSelect(PointerEventData&) {
  if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect(PointerEventData&) { EndEdit(); }

void InputField::OnTextInput(std::string_view text) {
  if (!focused_ || !IsInteractable()) return;
  std::string typed;
  for (char c : text)
    if (c != '\n' && c != '\r') typed += c;
  SetText(text_ + typed);
}

void InputField::Update() {
  if (!focused_) return;
  if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
    // Removes the last code point rather than one byte, which keeps the text valid UTF-8.
    SetText(text_.substr(0, Utf::LastCodePointStart(text_)));
  }
  if (Input::GetKeyDown(KeyCode::Return)) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
  } else if (Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
  }
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

}  // namespace tuvari
