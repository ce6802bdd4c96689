#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "foundation/singleton_component.h"

namespace tuvari {

class ApiManager;
class Button;
class Image;
class Text;

// The invitation tab's referral tiers. Ten tiers, each needing a number of
// further referred friends; the highest tier reached multiplies the idle
// feather income. The tiers are redrawn from the server's referral count each
// time user data arrive; the three buttons share the personal referral link
// through the messenger, the share sheet or the clipboard.
class InviteController : public SingletonComponent<InviteController> {
 public:
  static constexpr int kTierCount = 10;
  static constexpr std::array<int, kTierCount> kFurtherReferrals = {1, 2, 4, 6, 8, 10, 14, 16, 18, 20};
  static constexpr std::array<int, kTierCount> kIdleMultipliers = {2, 3, 5, 7, 9, 12, 15, 18, 20, 25};
  static constexpr Color kReferralGrey{0.854902f, 0.854902f, 0.854902f, 1};
  static constexpr float kDimmedAlpha = 0.5f;
  static constexpr const char* kShareTitle = "Tuvari Bird";
  static constexpr const char* kShareText = "Come check us out!";

  Handle<Text> _ReferralLink;
  Handle<Text> _BonusText;
  std::vector<Handle<Text>> _BoxReferredCount;  // one per tier
  std::vector<Handle<Text>> _TitleReferred;
  std::vector<Handle<Text>> _RewardText;
  Handle<GameObject> _Copied;
  Handle<Button> _TelegramShare;
  Handle<Button> _Copy;
  Handle<Button> _DeviceShare;
  std::vector<Color> _Cols;  // [0] the active tier's main image, [1] its referral image
  std::vector<Handle<Image>> _MainBtnImg;
  std::vector<Handle<Image>> _RefBtnImg;
  std::array<int, kTierCount> additionalReferredCount = kFurtherReferrals;
  std::array<int, kTierCount> idleEarningsBonus = kIdleMultipliers;
  int latestCompletedBox = -1;  // the highest tier reached; never lowered

  // The idle income multiplier: the reached tier's, or 1 while none is.
  int GetBoxIndex() const;
  // The multiplier of the interface's controller, 1 without one.
  static int CurrentIdleMultiplier();
  // Redraws the link, the tiers and the bonus text from the server record.
  void Setup();
  // Total referrals that complete tier j.
  int TotalReferralsOf(int tier) const;

  void DeviceShare();
  void CopyLink();
  void TelegramShareLink();

 protected:
  // No registration: the controller is found by the search.
  void Awake() override;
  void OnDestroy() override;

 private:
  void WriteTierCounts(int referred);
  void PaintTier(int tier, int referred);
  static std::string ReferralLink();

  Handle<ApiManager> backend_;  // the client listened to
};

}  // namespace tuvari
