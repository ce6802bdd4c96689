/*
 * Turns the server's count of referred friends into ten tier cards and one income multiplier.
 * Awake wires the three share buttons and subscribes Setup to the backend's user data, so arriving
 * data trigger the redraw, not the opening of the tab. Setup lets WriteTierCounts spread the count
 * over the tiers and raise latestCompletedBox, then PaintTier colours the cards from that field.
 * GetBoxIndex reads the same field, so the multiplier stays 1 until a tier has been reached.
 */
#include "meta/invite_controller.h"

#include <algorithm>

#include "engine/platform/text_format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/panel.h"
#include "services/api_manager.h"
#include "services/clipboard.h"
#include "services/telegram_share.h"
#include "services/web_share.h"

namespace tuvari {
namespace {

void Write(Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void Tint(Image* image, Color color) {
  if (image) image->SetColor(color);
}

// Removes every occurrence, not just a leading one. The search resumes at the same position
// because the erase has moved the remaining text there.
std::string WithoutScheme(std::string link) {
  static constexpr std::string_view kScheme = "https://";
  for (size_t at = link.find(kScheme); at != std::string::npos; at = link.find(kScheme, at)) link.erase(at, kScheme.size());
  return link;
}

}  // namespace

void InviteController::Awake() {
  if (Button* share = _TelegramShare.Get()) share->onClick.AddListener(this, &InviteController::TelegramShareLink);
  if (Button* device = _DeviceShare.Get()) device->onClick.AddListener(this, &InviteController::DeviceShare);
  if (Button* copy = _Copy.Get()) copy->onClick.AddListener(this, &InviteController::CopyLink);
  // The client is remembered so that OnDestroy unsubscribes from the one that was subscribed to,
  // whatever Instance() gives by then.
  backend_ = ApiManager::Instance();
  if (ApiManager* api = backend_.Get()) api->gotUserData.Add(this, &InviteController::Setup);
}

void InviteController::OnDestroy() {
  if (ApiManager* api = backend_.Get()) api->gotUserData.Remove(this, &InviteController::Setup);
}

// The result is a multiplier, not an index: with latestCompletedBox at 2 it is
// idleEarningsBonus[2], 5 with the default table.
int InviteController::GetBoxIndex() const {
  if (latestCompletedBox < 0 || latestCompletedBox >= kTierCount) return 1;
  return idleEarningsBonus[static_cast<size_t>(latestCompletedBox)];
}

int InviteController::CurrentIdleMultiplier() {
  const InviteController* invite = Instance();
  return invite ? invite->GetBoxIndex() : 1;
}

int InviteController::TotalReferralsOf(int tier) const {
  int total = 0;
  for (int j = 0; j <= tier && j < kTierCount; ++j) total += additionalReferredCount[static_cast<size_t>(j)];
  return total;
}

std::string InviteController::ReferralLink() {
  const ApiManager* api = ApiManager::Instance();
  return api ? api->GetReferralLink() : std::string();
}

void InviteController::Setup() {
  Write(_ReferralLink.Get(), WithoutScheme(ReferralLink()));
  const ApiManager* api = ApiManager::Instance();
  const int referred = api ? api->GetReferredUserCount() : 0;
  // The counts go first: they update latestCompletedBox, which PaintTier compares with, and
  // PaintTier then replaces the active tier's count by ACTIVE.
  WriteTierCounts(referred);
  for (int j = 0; j < kTierCount; ++j) PaintTier(j, referred);
  if (latestCompletedBox < 0)
    Write(_BonusText.Get(), "INVITE FRIENDS TO\nGAIN BONUSES");
  else
    Write(_BonusText.Get(), FormatText("{0}X IDLE EARNINGS INCREASE", {GetBoxIndex()}));
}

void InviteController::WriteTierCounts(int referred) {
  int before = 0;  // referrals the earlier tiers take
  for (int j = 0; j < kTierCount; ++j) {
    const int need = additionalReferredCount[static_cast<size_t>(j)];
    Write(At(_RewardText, j), FormatText("{0}X", {idleEarningsBonus[static_cast<size_t>(j)]}));
    // Friends fill the tiers in order. With 5 referred, the first three tiers show 1 / 1, 2 / 2
    // and 2 / 4, the rest start with 0, and latestCompletedBox becomes 1.
    const int counted = std::min(std::max(referred - before, 0), need);
    Write(At(_BoxReferredCount, j), FormatText("{0} / {1}", {counted, need}));
    before += need;
    if (referred >= before) latestCompletedBox = std::max(latestCompletedBox, j);
  }
}

void InviteController::PaintTier(int tier, int referred) {
  const int total = TotalReferralsOf(tier);
  const int need = additionalReferredCount[static_cast<size_t>(tier)];
  Image* main = At(_MainBtnImg, tier);
  Image* referral = At(_RefBtnImg, tier);
  bool open = true;
  if (tier == latestCompletedBox) {
    Tint(main, _Cols.size() > 0 ? _Cols[0] : Color::White());
    Tint(referral, _Cols.size() > 1 ? _Cols[1] : Color::White());
    Write(At(_BoxReferredCount, tier), "ACTIVE");
  } else {
    Tint(main, Color::White());
    Tint(referral, kReferralGrey);
    // Besides the active tier, just the one being filled is open. With 5 referred and tier 1
    // active, tier 2 opens as 5 >= 7 - 4, while tier 3 stays dimmed as 5 < 13 - 6. Tiers below the
    // active one are dimmed too.
    open = tier > latestCompletedBox && referred >= total - need;
  }
  if (main) {
    auto* group = main->GetGameObject().GetOrAddComponent<CanvasGroup>();
    group->alpha = open ? 1.0f : kDimmedAlpha;
    group->interactable = open;
    group->blocksRaycasts = open;
  }
  Write(At(_TitleReferred, tier), FormatText("{0} REFERRAL{1}", {total, total >= 2 ? "S" : ""}));
}

void InviteController::TelegramShareLink() {
  if (TelegramShare* share = TelegramShare::Instance()) share->ShareReferral();
}

void InviteController::DeviceShare() {
  if (WebShare* share = WebShare::Instance()) share->TriggerShare(kShareTitle, kShareText, ReferralLink());
}

void InviteController::CopyLink() {
  if (Clipboard* clipboard = Clipboard::Instance()) clipboard->CopyText(ReferralLink());
  SetPanel(_Copied, true);
}

}  // namespace tuvari
