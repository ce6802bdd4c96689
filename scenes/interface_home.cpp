#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/toggle_controller.h"
#include "gameplay/arcade_manager.h"
#include "gameplay/game_mode_controller.h"
#include "meta/home_page.h"
#include "meta/quest_map.h"
#include "meta/share_helmets_text_options.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/interface_quest_nest.h"
#include "scenes/persistent_interface.h"
#include "scenes/toggle_row.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

Slider& GodSlider(Engine& engine, GameObject& parent) {
  GameObject& bar = Hidden(Node(engine, "GodSlider", &parent, kCentre, {0, -560}, {600, 40}));
  AddImage(bar, "panel", Color{0.8f, 0.8f, 0.8f});
  GameObject& fill = Fill(engine, "Fill", &bar);
  AddImage(fill, "slider_fill");
  auto* slider = bar.AddComponent<Slider>();
  slider->fillRect = fill.GetComponent<RectTransform>();
  slider->interactable = false;  // progress only: it never takes the press
  return *slider;
}

// The play mode toggle left of the play button, its toggles in mode order: quest 0, classic 1.
ToggleController& ModeToggle(Engine& engine, GameObject& panel) {
  ToggleController& modes = AddToggleRow(engine, "ModeToggle", &panel, kCentre, {-375, -380}, {180, 200},
                                         kToggleLabel, kSelectedToggleLabel);
  AddRowToggle(engine, "QuestModeToggle", modes, "QUEST", 34, {0, 50}, {180, 94});
  AddRowToggle(engine, "ClassicModeToggle", modes, "CLASSIC", 34, {0, -50}, {180, 94});
  return modes;
}

// The race's entry, right of the play button; the arcade manager it calls sits on it.
void RivalsButton(Engine& engine, GameObject& screen) {
  Button& rivals = AddButton(engine, "RivalsButton", &screen, "button", "", kCentre, {375, -380}, {180, 200});
  Text& label = AddLabel(engine, "Label", &rivals.GetGameObject(), "RIVALS", 40, kCentre, {0, 0}, {180, 200});
  label.SetColor(Color::White());
  AddFeel(rivals, {.guard = ButtonGuard::kSceneLoad});
  rivals.GetGameObject().AddComponent<ArcadeManager>();
  rivals.onClick.AddListener([] {
    if (ArcadeManager* arcade = ArcadeManager::Instance()) arcade->LoadRivals();
  });
}

// The hints turn over as soon as the first-share reward is paid, through the
// switchboard. They hang under the play panel (and the god-mode bar below
// it), not on the screen's bottom: a taller screen sees the ground higher up
// the canvas, and at 20:9 its grass reaches past where the tab bar ends.
void ShareHints(Engine& engine, GameObject& screen, UIController& ui) {
  constexpr Vector2 kHintSize{900, 60};
  GameObject& hints = Node(engine, "ShareHints", &screen, kCentre, {0, -610}, kHintSize);
  auto* options = hints.AddComponent<ShareHelmetsTextOptions>();
  ui.shareHelmetsTextOptions = options;
  Text& before = AddLabel(engine, "ShareHintFirst", &hints, "SHARE ONCE FOR 2 FREE HELMETS", 36, kCentre, {0, 0}, kHintSize);
  Text& after = AddLabel(engine, "ShareHintDone", &hints, "THANKS FOR SHARING!", 36, kCentre, {0, 0}, kHintSize);
  options->nonShareObjects.push_back(&before.GetGameObject());
  options->shareDoneObjects.push_back(&after.GetGameObject());
}

// The home tab: its main view, which the drop-down's buttons swap for the
// upgrade ladder or the news page beside it.
void HomeScreen(Engine& engine, GameObject& home, UIController& ui, HomePage& page, PersistentInterface& out) {
  GameObject& tab = Hidden(Fill(engine, "HomeScreen", &home));
  GameObject& screen = Fill(engine, "HomeMain", &tab);
  AddLabel(engine, "Title", &screen, "TUVARI BIRD", 96, kTop, {0, -420}, {1000, 160});

  GameObject& panel = Fill(engine, "PlayPanel", &screen);
  auto* modes = panel.AddComponent<GameModeController>();
  // No feel of its own: the play panel handles the button's press, its click included.
  modes->_playButton = &AddButton(engine, "PlayButton", &panel, "button", "PLAY", kCentre, {0, -380}, {520, 200});
  modes->godSlider = &GodSlider(engine, panel);
  modes->_toggleController = &ModeToggle(engine, panel);
  modes->_homePage = &page;
  page._gameModeController = modes;
  out.gameModes = modes;

  RivalsButton(engine, screen);

  Button& quest = AddButton(engine, "QuestButton", &screen, "button", "QUEST", kCentre, {0, -170}, {420, 140});
  AddFeel(quest, {.guard = ButtonGuard::kSceneLoad});
  quest.onClick.AddListener([] {
    if (QuestMap* map = QuestMap::Instance()) map->QuestButtonClickedFromHome();
  });
  page._RoadMapBtn = &quest.GetGameObject();

  Button& music = AddButton(engine, "MusicButton", &screen, "icon_music_on", "", {1, 1}, {-110, -330}, {140, 140});
  AddFeel(music);
  Handle<UIController> switchboard(&ui);
  music.onClick.AddListener([switchboard] {
    if (switchboard) switchboard->musicPressed();
  });
  ui.musicImage = music.GetComponent<Image>();
  ui.musicOn = SpriteLibrary::Get("icon_music_on");
  ui.musicOff = SpriteLibrary::Get("icon_music_off");
  ShareHints(engine, screen, ui);
  BuildHomePage(engine, screen, page);
  AddQuestMapButton(engine, screen);
  BuildUpgrades(engine, tab);
  BuildNewsPage(engine, tab);
}

}  // namespace

void BuildHome(Engine& engine, GameObject& uiParent, UIController& ui, PersistentInterface& out) {
  GameObject& home = Hidden(Fill(engine, "Home", &uiParent));
  AddImage(home, "", Color{0.56f, 0.83f, 0.95f, 0.35f});
  auto* page = home.AddComponent<HomePage>();
  auto* music = home.AddComponent<AudioSource>();
  music->SetClipByName("home_music");
  music->SetLoop(true);
  music->SetVolume(0);
  page->_Music = music;
  ui._Home = &home;
  ui.homePage = page;

  BuildNestScreen(engine, home);
  BuildStore(engine, home, ui);
  HomeScreen(engine, home, ui, *page, out);
  BuildEarn(engine, home, ui);
  BuildInviteScreen(engine, home, uiParent);
  BuildQuestMap(engine, uiParent);
  BuildCurrencyBar(engine, uiParent, ui);
}

}  // namespace tuvari::InterfaceParts
