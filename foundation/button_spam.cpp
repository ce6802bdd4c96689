#include "foundation/button_spam.h"

#include "engine/ui/button.h"
#include "foundation/coroutine_runner.h"

namespace tuvari {

void ButtonSpam::Awake() { _Button = GetComponent<Button>(); }

// Lasting: a screen that binds its button's click anew keeps the guard.
void ButtonSpam::Start() {
  if (Button* button = _Button.Get()) button->onClick.AddLastingListener(this, &ButtonSpam::OnClick);
}

void ButtonSpam::OnClick() {
  Button* button = _Button.Get();
  if (!button) return;
  button->interactable = false;
  Routine delay = SwitchBackOn(_Button, isEndOfFrame, _DelayTime);
  if (CoroutineRunner* runner = CoroutineRunner::instance.Get()) {
    runner->AddQueue(std::move(delay), false);
  } else {
    // Without a task queue the button would stay off for good: wait here instead.
    StartCoroutine(std::move(delay));
  }
}

Routine ButtonSpam::SwitchBackOn(Handle<Button> button, bool endOfFrame, float delay) {
  if (endOfFrame) {
    co_await WaitForEndOfFrame{};
  } else {
    co_await WaitForSecondsRealtime{delay};
  }
  if (Button* b = button.Get()) b->interactable = true;
}

}  // namespace tuvari
