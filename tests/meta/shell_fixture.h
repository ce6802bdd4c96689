/*
 * Builds a complete switchboard out of empty objects, so that panel logic can be tested without
 * the real scene. Each panel is created hidden and stored in the controller's matching field,
 * which lets a test read a method's effect from the active flags. The hooks are installed once the
 * controller and quest map exist, and TearDown resets them. Derived fixtures call this SetUp
 * before using ui or quest.
 */
#pragma once
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/service_root.h"
#include "meta/meta_hooks.h"
#include "meta/quest_map.h"
#include "meta/share_helmets_text_options.h"
#include "meta/streak_screen.h"
#include "meta/ui_controller.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {

// A switchboard wired to bare panels (no tab bar unless a test adds one).
class ShellTest : public MetaTest {
 protected:
  void SetUp() override {
    engine.Build([&] {
      GameObject* root = engine.CreateObject("Switchboard");
      root->AddComponent<KeepAcrossScenes>();
      ui = root->AddComponent<UIController>();
      // The first entry spells out std::pair so that the list's element type can be deduced, which
      // means a field added here must have the same handle type as the others.
      for (auto [field, name] : {std::pair{&ui->_Home, "Home"}, {&ui->_Navigation, "Navigation"},
                                 {&ui->_Currencies, "Currencies"}, {&ui->_Gameplay, "Gameplay"},
                                 {&ui->HomeButton, "HomeButton"}, {&ui->helmetButton, "HelmetButton"},
                                 {&ui->_Shutdown, "Shutdown"}, {&ui->_OrientationWrong, "OrientationWrong"},
                                 {&ui->shareRewardPanel, "ShareRewardPanel"}, {&ui->_GenericPopup, "GenericPopup"},
                                 {&ui->_RankUpScreen, "RankUpScreen"}}) {
        GameObject* panel = engine.CreateObject(name, root);
        panel->SetActive(false);
        *field = panel;
      }
      // Has to follow the loop, which fills _Gameplay. As its child, the controls can be hidden
      // while the gameplay panel stays on.
      GameObject* controls = engine.CreateObject("GameplayUI", ui->_Gameplay.Get());
      ui->_GameplayUI = controls;
      GameObject* streak = engine.CreateObject("StreakEarning", root);
      streak->AddComponent<StreakScreen>();
      streak->SetActive(false);
      ui->_StreakEarning = streak;
      ui->_helmetCounterText = CreateUiObject(engine, "HelmetCount", root).AddComponent<Text>();
      ui->_GenericPopupTitle = CreateUiObject(engine, "PopupTitle", root).AddComponent<Text>();
      ui->_GenericPopupDescription = CreateUiObject(engine, "PopupDescription", root).AddComponent<Text>();
      ui->musicImage = CreateUiObject(engine, "Music", root).AddComponent<Image>();
      ui->musicOn = SpriteLibrary::Get("icon_music_on");
      ui->musicOff = SpriteLibrary::Get("icon_music_off");

      GameObject* map = engine.CreateObject("QuestMap", root);
      quest = map->AddComponent<QuestMap>();
      quest->mapParent = engine.CreateObject("QuestMapRoot", map);
      quest->mapParent->SetActive(false);
    });
    MetaHooks::Install();
  }
  void TearDown() override { MetaHooks::Reset(); }

  // An empty handle counts as hidden. This reads the panel's own flag, so a hidden parent makes no
  // difference.
  static bool Shown(const Handle<GameObject>& panel) { return panel && panel->ActiveSelf(); }

  UIController* ui = nullptr;
  QuestMap* quest = nullptr;
};

}  // namespace tuvari::test
