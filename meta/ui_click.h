#pragma once
#include "player/app.h"

namespace tuvari {

// The interface click of a screen's own controls; silent without the application root.
inline void PlayUiClick() {
  if (App* app = App::inst.Get()) app->PlayButtonClip();
}

}  // namespace tuvari
