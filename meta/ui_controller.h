#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "meta/shop_iap_button.h"
#include "meta/streak_screen.h"
#include "services/online_services.h"

namespace tuvari {

class EggRewardWindow;
class EOSLogin;
class HomePage;
class Image;
class ShareHelmetsTextOptions;
class Text;

// The panel switchboard around every screen: the home screen, the tab bar,
// the currency bar, the in-game overlay and controls, the notices, the
// rank-up and egg screens. Other screens show and hide its panels directly.
// It lives in the start-up scene's persistent interface; `inst` is set when
// it wakes, before the rest of the interface has ever been switched on.
class UIController : public Component {
 public:
  static Handle<UIController> inst;
  static constexpr float kHomeShowDelay = 0.05f;  // real seconds

  Handle<GameObject> _Home;
  Handle<GameObject> _Navigation;
  Handle<GameObject> _Currencies;
  Handle<GameObject> _Gameplay;
  Handle<GameObject> _GameplayUI;
  Handle<GameObject> _flapHint;  // "TAP TO FLAP" on `_GameplayUI`, up while the race's bird waits on the bus
  Handle<GameObject> HomeButton;
  Handle<GameObject> helmetButton;
  Handle<Text> _helmetCounterText;
  Handle<GameObject> _Shutdown;
  Handle<GameObject> _Processing;
  Handle<GameObject> _DeviceActive;
  Handle<GameObject> _RankUpScreen;
  Handle<GameObject> _StreakEarning;
  Handle<GameObject> _GenericPopup;
  Handle<Text> _GenericPopupTitle;
  Handle<Text> _GenericPopupDescription;
  Handle<GameObject> _OrientationWrong;
  Handle<GameObject> _Airdrop;
  Handle<GameObject> _OfflineEarnings;  // the offline-earnings popup; no operation opens it
  Handle<Text> _FeatherText;
  Handle<GameObject> _wheelWindow;
  Handle<EggRewardWindow> _eggRewardWindow;
  Handle<GameObject> shareRewardPanel;
  Handle<ShareHelmetsTextOptions> shareHelmetsTextOptions;
  Handle<Image> musicImage;
  SpriteRef musicOn;
  SpriteRef musicOff;
  Handle<HomePage> homePage;

  // Raised when the player puts a helmet on.
  Event<> EquipHelmet;

  // The store: the checkout in progress, the shop buttons and the purchase panel.
  static inline int currentPurchaseType = 0;  // an IAPType value; 0 before any checkout
  static inline int currentCatalogueID = 0;
  Handle<ShopIAPButton> currentPurchaseButton;
  std::vector<Handle<ShopIAPButton>> allShopIAPButtons;
  std::shared_ptr<OnlineStoreManager> eos_StoreManager;  // set by this run's login
  Handle<EOSLogin> eOSLogin;
  Handle<GameObject> iapLoaderPanel;
  Handle<GameObject> iapLoaderImage;
  Handle<GameObject> iapSuccess;
  Handle<GameObject> iapFail;
  Handle<Text> iapTitle;

  // End of the launch: the home screen, tab bar and currency bar, or only
  // the shutdown notice (shutdown flag, or no messenger user id).
  void HideSplash();
  // Back home from a game scene: the quest map and tab 3 after quest play, else tab 2.
  void SetDefaultState();
  // Back home with the shop tab.
  void GoHomeOpenShop();
  // Back to the main menu from a game scene's control or the rank-up screen:
  // the in-game overlay and buttons gone, the tab bar, currency bar and home
  // tab at once, the home screen 0.05 s (real time) later.
  void ReturnToMainMenu();
  // The in-game helmet button: put one on, or with none left end the run and open the shop.
  void helmetClicked();
  // Raises EquipHelmet when it has listeners.
  void PutOnHelmet();
  // The helmet count into the button's counter ("0" at or below 0).
  void UpdateHelmetText();
  // Toggles the music preference and the home music.
  void musicPressed();
  void SetMusicSpriteState();
  // Holds the game clock (time scale 0) while the wrong-orientation notice shows.
  void OrientationWrong(bool show);
  void GenericPopup(const std::string& titleText, const std::string& descText);
  // Shows the in-game overlay (the flag changes nothing).
  void OpenGameplay(bool showCoin);
  // The egg screen for a streak or a trophy egg.
  void EggEarnings(EggRewardType type);
  // The one-time reward of the first completed share: 2 helmets.
  void ShareSuccessful();
  void DisableShareRewardPanel();

  // Shows the shutdown notice with this message.
  void ShowShutdownNotice(const std::string& message);

  // A shop button's press: the checkout overlay, or the login when there is none yet.
  void ProcessPurchase(int catalogID, ShopIAPButton::IAPType iapType, ShopIAPButton* purchaseButton);
  // Each offer's price and catalogue index into the first button selling it; hides the purchase panel.
  void SetupIAPInfo(const std::vector<StoreOffer>& offers);
  void EOSStoreManager_OnQuerryOfferComplete(bool success);
  // The checkout's outcome: the helmets of the pack, or "FAILED!".
  void EOSStoreManager_OnPurchaseResult(bool result);
  // The purchase panel's close button.
  void DisableIAPPanel();
  // A developer hook: the purchase result handler with success.
  void SimulatePurchaseOnEditor();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowHomePanels(bool questMap);
  // The tab bar back, the in-game overlay and buttons gone, quest play over.
  void LeaveRoundControls();
  void StopRoundAndOpenShop();
  static void PlayClick();
  void OnStoreLogin();
  void ShowPurchasePanel(const char* title);
  void ShowPurchaseOutcome(bool success);

  // The store whose events this listens to while enabled.
  std::shared_ptr<OnlineStoreManager> storeEvents_;
};

}  // namespace tuvari
