/*
 * Runs two tweens side by side, and the end of the slide, not of the fade, finishes the close. The
 * callbacks hold handles and look the objects up again, since these may be gone by then.
 */
#include "services/wallet_connect_disable.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "services/service_hooks.h"

namespace tuvari {

void WalletConnectDisable::Close() {
  if (!GetGameObject().ActiveInHierarchy() || isClosing) return;
  isClosing = true;
  if (Graphic* backdrop = _Bg.Get()) {
    const Handle<Graphic> bg(backdrop);
    Tweens::Fade(*backdrop, 0, kFadeSeconds).OnComplete([bg] {
      if (Graphic* g = bg.Get()) g->GetGameObject().SetActive(false);
    });
  }
  const Handle<WalletConnectDisable> self(this);
  auto slid = [self] {
    WalletConnectDisable* sheet = self.Get();
    if (!sheet) return;
    // Cleared before hiding, so a sheet that is shown again can be closed again.
    sheet->isClosing = false;
    sheet->GetGameObject().SetActive(false);
    ServiceHooks::ShowNavigation();
  };
  if (RectTransform* rect = GetComponent<RectTransform>())
    Tweens::AnchorPosY(*rect, kClosedY, kSlideSeconds).OnComplete(slid);
  else
    slid();
}

}  // namespace tuvari
