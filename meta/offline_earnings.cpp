/*
 * Runs the popup that pays feathers earned while away. Awake works out the amount and picks a
 * pack, then OnEnable restores the visuals and decides what to offer beside plain collecting: a
 * gem pack, a share bonus or nothing. All three buttons lead to Collect, the one place that
 * credits the profile: the plain one directly, the others through MyRewardHandler, which first
 * counts the label up. finalAmount carries the sum to Collect, and collected_ tells the next
 * showing to work out a new amount.
 */
#include "meta/offline_earnings.h"

#include <algorithm>
#include <exception>

#include "engine/platform/culture_info.h"
#include "engine/platform/log.h"
#include "engine/platform/number_text.h"
#include "engine/platform/random.h"
#include "engine/platform/text_format.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/extension_methods.h"
#include "meta/meta_services.h"
#include "meta/offline_earnings_manager.h"
#include "meta/panel.h"
#include "meta/top_currency.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

// The first two are sizes, the rest anchored positions. Both layouts fill all six, so applying one
// leaves nothing behind from the other.
struct Layout {
  Vector2 outer, inner, collectButton, circle, feather, earningText;
};
constexpr Layout kWithBonus{{850, 1306.248f},  {800, 1139.638f},         {0, -167.9619f},
                            {0, 174.7527f},    {-172.8f, 41.93727f},     {64.076f, 39.2f}};
constexpr Layout kWithoutBonus{{850, 1200},       {800, 900},               {0, -263},
                               {0, 79.71458f},    {-172.8f, -53.10083f},    {64.076f, -55.8381f}};

void SetSize(const Handle<RectTransform>& rect, Vector2 size) {
  if (rect) rect->SetSizeDelta(size);
}

void SetPosition(const Handle<RectTransform>& rect, Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
}

void SetLabel(const Handle<Button>& button, const std::string& text) {
  if (button)
    if (Text* label = button->GetGameObject().GetComponentInChildren<Text>(true)) label->SetText(text);
}

void ShowButton(const Handle<Button>& button, bool show) {
  if (button) button->GetGameObject().SetActive(show);
}

}  // namespace

std::string OfflineEarnings::EarningsLabel(float value) { return "X" + ExtensionMethods::FormatScoreThreeDecimal(value); }

std::string OfflineEarnings::PackLabel(int gems, int feathers) {
  return FormatText("<sprite=1> {0} = ", {gems}, CultureInfo::Current().numberFormat) +
         ExtensionMethods::FormatScore(feathers) + "<sprite=10>";
}

// The key is built from the gem cost, 50 giving economy_item.offline_50, so changing a cost also
// changes the item that is asked for.
std::string OfflineEarnings::PackItem(int gems) { return "economy_item.offline_" + std::to_string(gems); }

OfflineEarningsManager* OfflineEarnings::Rules() { return OfflineEarningsManager::Instance(); }

// Creation, once: the amount and the offered pack stay for the popup's life.
void OfflineEarnings::Awake() {
  ComputeAmount();
  Handle<OfflineEarnings> self(this);
  if (Button* collect = _Collect.Get()) collect->onClick.AddListener([self] {
      if (self) self->CollectPlain();
    });
  if (Button* pack = _Collect2x.Get()) pack->onClick.AddListener([self] {
      if (self) self->OnCollect2xClicked().Forget();
    });
  if (Button* share = _Collect2xShare.Get()) share->onClick.AddListener([self] {
      if (self) self->CollectWithShare();
    });
  // One index serves both gemCosts and featherCosts, so the two lists must stay equally long and
  // in matching order.
  ii = Random::Range(0, static_cast<int>(gemCosts.size()));
}

// A clock behind the last-login stamp gives a negative amount: the popup
// pays nothing then rather than taking feathers away.
void OfflineEarnings::ComputeAmount() {
  const OfflineEarningsManager* rules = Rules();
  // Without the rules object the amount is 0; a result of -12.5 also becomes 0, while 40 stays 40.
  amount = std::max(rules ? rules->CalculateOfflineEarnings() : 0.0f, 0.0f);
  WriteEarnings(amount);
}

// A showing after a collection works the amount out afresh (the one shown
// before is paid) and puts back what the close faded out and shrank.
void OfflineEarnings::OnEnable() {
  if (collected_) {
    collected_ = false;
    ComputeAmount();
  }
  if (CanvasGroup* backdrop = _BG.Get()) backdrop->alpha = 1;
  if (RectTransform* panel = _Panel.Get()) panel->GetTransform().SetLocalScale({1, 1, 1});
  // Stays hidden until Collect shows it for the balance count.
  SetPanel(_Feathers, false);
  SetButtonsInteractable(true);
  ShowOffers();
}

void OfflineEarnings::ShowOffers() {
  SetLabel(_Collect2x, PackLabel(gemCosts[static_cast<size_t>(ii)], featherCosts[static_cast<size_t>(ii)]));
  SetLabel(_Collect2xShare, "COLLECT + " + ExtensionMethods::FormatScore(App::OfflineBonus));
  OfflineEarningsManager* rules = Rules();
  PlayerProfile* profile = App::m_PlayerProfile.get();
  const bool pack = rules && profile && rules->CanAcceptAdOffer() && profile->_OfflineEarningsRV;
  // The share offer fills in whenever offers are allowed but the pack is not shown, so the two are
  // never on screen together.
  const bool share = rules && rules->CanAcceptAdOffer() && !pack;
  ShowButton(_Collect2x, pack);
  ShowButton(_Collect2xShare, share);
  ApplyLayout(pack || share);
  // Flipped on each showing, whether or not an offer appeared. While offers stay allowed, a
  // showing with the flag set offers the pack and the next one the share.
  if (profile) profile->_OfflineEarningsRV = !profile->_OfflineEarningsRV;
}

void OfflineEarnings::ApplyLayout(bool withBonus) {
  const Layout& layout = withBonus ? kWithBonus : kWithoutBonus;
  SetSize(_Outer, layout.outer);
  SetSize(_Inner, layout.inner);
  SetPosition(_CollectBtn, layout.collectButton);
  SetPosition(_Circle, layout.circle);
  SetPosition(_Feather, layout.feather);
  SetPosition(_EarningText, layout.earningText);
}

void OfflineEarnings::SetButtonsInteractable(bool interactable) {
  for (const Handle<Button>& button : {_Collect, _Collect2x, _Collect2xShare})
    if (button) button->interactable = interactable;
}

void OfflineEarnings::WriteEarnings(float value) {
  if (Text* text = _EarningsText.Get()) text->SetText(EarningsLabel(value));
}

void OfflineEarnings::CollectPlain() {
  // The buttons stay off until the next showing, so a second tap during the animations cannot
  // collect the same amount again.
  SetButtonsInteractable(false);
  finalAmount = amount;
  Collect();
}

// A spend that fails (or throws) leaves collecting plain and another try open.
Task<void> OfflineEarnings::OnCollect2xClicked() {
  SetButtonsInteractable(false);
  Handle<OfflineEarnings> self(this);
  // Fixed before the wait, so the feathers paid belong to the gems charged.
  const size_t pack = static_cast<size_t>(ii);
  bool spent = false;
  try {
    spent = co_await MetaServices::SpendGems(PackItem(gemCosts[pack]));
  } catch (const std::exception& error) {
    Log::Error(std::string("Offline earnings: the gem spend failed: ") + error.what());
  }
  // The popup may be destroyed while the spend is pending, so no member is touched before this
  // check.
  if (!self) co_return;
  if (!spent) {
    // The share button is left alone, as it is hidden whenever the pack is offered.
    if (Button* collect = _Collect.Get()) collect->interactable = true;
    if (Button* packButton = _Collect2x.Get()) packButton->interactable = true;
    co_return;
  }
  if (RectTransform* feather = _Feather.Get())
    if (TopCurrency* bar = TopCurrency::Instance()) bar->DoGemEffect(*feather);
  MyRewardHandler(featherCosts[pack]);
}

void OfflineEarnings::CollectWithShare() {
  SetButtonsInteractable(false);
  Handle<OfflineEarnings> self(this);
  MetaServices::Share([self] {
    if (self) self->MyRewardHandler(App::OfflineBonus);
  });
}

void OfflineEarnings::MyRewardHandler(int bonus) {
  if (OfflineEarningsManager* rules = Rules()) rules->AcceptAdOffer();
  // The amount itself is not changed: 40 with a bonus of 100 makes finalAmount 140, and the label
  // counts from 40 to 140. The profile is credited only when that count completes.
  finalAmount = amount + static_cast<float>(bonus);
  Handle<OfflineEarnings> self(this);
  Tweens::Float(amount, finalAmount, kEarningsCountSeconds, [self](float value) {
    if (self) self->WriteEarnings(value);
  })
      .SetLink(*this)
      .OnComplete([self] {
        if (self) self->Collect();
      });
}

void OfflineEarnings::Collect() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  // Set only once there is a profile to credit, so an unpaid amount is kept for the next showing.
  collected_ = true;
  const float old = profile->_Feathers;
  // The whole sum is credited at once; the tween below only moves the displayed number, and its
  // end closes the popup.
  profile->_Feathers += finalAmount;
  MetaServices::UpdateCoins();
  SetPanel(_Feathers, true);

  UIController* ui = UIController::inst.Get();
  Handle<Text> balance = ui ? ui->_FeatherText : Handle<Text>();
  Handle<OfflineEarnings> self(this);
  // Both ends are cut to whole numbers: 100.7 plus 40.5 is counted from 100 to 141.
  const auto from = static_cast<float>(TruncateToInt32(old));
  const auto to = static_cast<float>(TruncateToInt32(profile->_Feathers));
  Tweens::Float(from, to, kBalanceCountSeconds, [balance](float value) {
    if (balance) balance->SetText(ExtensionMethods::FormatScore(value));
  })
      .SetDelay(kBalanceCountDelay)
      .SetLink(*this)
      .OnComplete([self] {
        if (self) self->Close();
      });
  // Does not wait for the count, since the profile already holds the payout.
  App::SaveAllData();
  MetaServices::SendMetadata();
}

void OfflineEarnings::Close() {
  // The popup is switched off only when the backdrop's fade ends, because doing it earlier would
  // cut the animation short. Without a backdrop it goes off at once.
  Handle<GameObject> popup(&GetGameObject());
  if (CanvasGroup* backdrop = _BG.Get())
    Tweens::Fade(*backdrop, 0, kFadeSeconds).OnComplete([popup] { SetPanel(popup, false); });
  else
    SetPanel(popup, false);
  if (RectTransform* panel = _Panel.Get()) Tweens::Scale(panel->GetTransform(), 0, kShrinkSeconds);
  // The navigation returns as the closing starts, not when the fade is over.
  if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_Navigation, true);
}

}  // namespace tuvari
