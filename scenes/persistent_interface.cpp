/*
 * Assembles the kept canvas root and the hidden UIParent beneath it, then passes one UIController
 * through the builders that fill the tree. BuildHome alone also receives the result struct, whose
 * gameModes is not set here.
 */
#include "scenes/persistent_interface.h"

#include "engine/core/engine.h"
#include "foundation/service_root.h"
#include "meta/orientation_watcher.h"
#include "meta/ui_controller.h"
#include "scenes/interface_quest_nest.h"
#include "scenes/ui_kit.h"

namespace tuvari {

PersistentInterface BuildPersistentInterface(Engine& engine) {
  PersistentInterface out;
  GameObject* root = &UiKit::ScaledCanvas(engine, "Interface", 0);
  root->AddComponent<KeepAcrossScenes>();
  out.switchboard = root->AddComponent<UIController>();
  root->AddComponent<OrientationWatcher>();

  // Hiding this child instead of the root keeps UIController and OrientationWatcher on an active
  // object.
  GameObject& uiParent = UiKit::Hidden(UiKit::Fill(engine, "UIParent", root));
  out.uiParent = &uiParent;
  UIController& ui = *out.switchboard;
  // Drawing order follows the children: the screens, then the bars, then what covers them.
  InterfaceParts::BuildHome(engine, uiParent, ui, out);
  InterfaceParts::BuildNavigation(engine, uiParent, ui);
  // Takes no parent, only the switchboard, so it has to follow BuildNavigation.
  InterfaceParts::LockEarnTab(engine, ui);
  // The tabs' dialogs, over both bars.
  InterfaceParts::BuildStorePurchasePanel(engine, uiParent, ui);
  InterfaceParts::BuildInviteTutorial(engine, uiParent, ui);
  InterfaceParts::BuildNestShare(engine, uiParent, ui);
  InterfaceParts::BuildInGame(engine, uiParent, ui);
  InterfaceParts::BuildRankUp(engine, uiParent, ui);
  InterfaceParts::BuildOfflineEarnings(engine, uiParent, ui);
  InterfaceParts::BuildNotices(engine, uiParent, ui);
  return out;
}

}  // namespace tuvari
