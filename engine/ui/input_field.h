#pragma once
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace tuvari {

class Graphic;
class Text;

// A one-line text entry. onValueChanged runs with the new text whenever the
// text really changes: typing, and SetText from code alike (SetTextWithoutNotify
// is silent). A click selects the field for editing; typed text (sent through
// the UI event system) and Backspace edit it; Return or Escape, selecting
// something else, or DeactivateInputField end the edit and run onEndEdit (Return
// runs onSubmit first).
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler, public ITextInputHandler {
 public:
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;
  UiEvent<const std::string&> onSubmit;
  // Shows the text.
  Handle<Text> textComponent;
  // Shown while the text is empty.
  Handle<Graphic> placeholder;
  // Longest text in characters; 0 for no limit.
  int characterLimit = 0;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
  bool IsFocused() const { return focused_; }
  // Starts editing (selects the field).
  void ActivateInputField();
  // Ends editing and runs onEndEdit.
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect(PointerEventData& data) override;
  void OnDeselect(PointerEventData& data) override;
  void OnTextInput(std::string_view text) override;

 protected:
  void Start() override { ShowText(); }
  void Update() override;
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  void ShowText();
  void EndEdit();

  std::string text_;
  bool focused_ = false;
};

}  // namespace tuvari
