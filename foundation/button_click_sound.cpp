#include "foundation/button_click_sound.h"

#include "engine/ui/button.h"
#include "foundation/widget_hooks.h"

namespace tuvari {

// Lasting: a screen that binds its button's click anew keeps the sound.
void ButtonClickSound::Start() {
  if (auto* button = GetComponent<Button>()) button->onClick.AddLastingListener(this, &ButtonClickSound::OnClick);
}

void ButtonClickSound::OnClick() {
  if (!_AnalyticEvent.empty()) {
    WidgetHooks::EventParams params;
    if (!_Parameter.key.empty()) {
      params.emplace_back(_Parameter.key, _Parameter.value);
      if (!_Parameter2.key.empty()) params.emplace_back(_Parameter2.key, _Parameter2.value);
    }
    WidgetHooks::LogAnalyticsEvent(_AnalyticEvent, params);
  }
  WidgetHooks::PlayButtonClip();
}

}  // namespace tuvari
