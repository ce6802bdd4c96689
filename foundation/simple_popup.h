#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

namespace tuvari {

// The generic popup's two texts; the shell fills and shows it.
class SimplePopup : public Component {
 public:
  Handle<Text> title;
  Handle<Text> desc;

  // Writes both texts (a missing one is skipped).
  void SetTexts(const std::string& titleText, const std::string& descText) {
    if (Text* t = title.Get()) t->SetText(titleText);
    if (Text* d = desc.Get()) d->SetText(descText);
  }
};

}  // namespace tuvari
