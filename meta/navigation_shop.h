#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"

namespace tuvari {

class Button;
class EarnPage;
class Image;

// The earn tab's button: locked (disabled, its first image desaturated) until
// the earn page is unlocked or the player holds 105 feathers; its badge shows
// while the button is open and the earn page has unfinished tasks. Checked
// each time the button is shown.
class NavigationShop : public Component {
 public:
  static constexpr float kUnlockFeathers = 105;

  Handle<GameObject> _Notification;  // the badge
  Handle<EarnPage> _EarnPage;        // whose unfinished tasks the badge tells of
  std::vector<Handle<Image>> imgs;   // only the first is used
  MaterialRef _Desat;

  // Locked: no earn page yet and fewer than 105 feathers.
  static bool IsLocked();
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};

}  // namespace tuvari
