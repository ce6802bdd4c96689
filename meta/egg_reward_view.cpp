/*
 * Takes one egg from hidden, through two cracks, to its opened state with the reward text.
 * Initialize sets the pictures and resets the view, and Show scales it up. A tap only raises
 * OnEggButtonClick with the view's index; the cracking starts when CrackAnimation is called. Its
 * callback is stored until the feathers burst finishes.
 */
#include "meta/egg_reward_view.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/panel.h"

namespace tuvari {

// An empty listener, so the event has one to call before anyone subscribes.
EggRewardView::EggRewardView() { OnEggButtonClick.Add([](int) {}); }

void EggRewardView::Start() {
  if (Button* tap = button.Get()) tap->onClick.AddListener(this, &EggRewardView::OnButtonClickHandler);
  if (UiParticleBurst* feathers = _feathersCollectedParticles.Get())
    feathers->onFinished.AddListener(this, &EggRewardView::OnFeathersCollected);
}

void EggRewardView::Initialize(SpriteRef sprite, int viewIndex) {
  _viewIndex = viewIndex;
  if (Image* image = fillImage.Get()) image->SetSprite(sprite);
  if (Image* image = backGroundImage.Get()) image->SetSprite(sprite);
  SetDefaultView();
  if (UiParticleBurst* idle = _smokeEggParticles.Get()) idle->Play();
}

void EggRewardView::SetDefaultView() {
  // At zero scale the egg cannot be seen until Show scales it up.
  GetTransform().SetLocalScale({0, 0, 0});
  SetPanel(crack1, false);
  SetPanel(crack2, false);
  SetPanel(smoke, false);
  SetPanel(egg, true);
  if (Text* text = _potentialScoreText.Get()) text->GetGameObject().SetActive(false);
  // Undoes what OpenEgg switched off, so the same view can serve another egg.
  if (Button* tap = button.Get()) tap->interactable = true;
}

void EggRewardView::OnButtonClickHandler() { OnEggButtonClick.Raise(_viewIndex); }

void EggRewardView::SetReward(const RewardGenerator::EggReward& reward) {
  _eggReward = reward;
  if (Text* text = _potentialScoreText.Get()) text->SetText(std::to_string(reward.Feathers));
}

void EggRewardView::Crack(const Handle<GameObject>& overlay) {
  SetPanel(overlay, true);
  if (AudioSource* source = _audioSource.Get())
    if (_crackAudioClip) source->PlayOneShot(_crackAudioClip);
  if (UiParticleBurst* burst = _crackEggParticles.Get()) burst->Play();
}

// Without a feathers burst nothing would end the animation, so it ends with the opening.
void EggRewardView::CrackAnimation(std::function<void()> onDone) {
  _animationCallback = std::move(onDone);
  Crack(crack1);
  // The second crack comes after one interval and the opening after two. The callbacks capture a
  // bare this, so the link must end the sequence together with the component.
  Tweens::NewSequence()
      .AppendInterval(_animationIntervalTime)
      .AppendCallback([this] { Crack(crack2); })
      .AppendInterval(_animationIntervalTime)
      .AppendCallback([this] {
        UiParticleBurst* feathers = _feathersCollectedParticles.Get();
        if (feathers) feathers->Play();
        OpenEgg();
        if (!feathers) OnFeathersCollected();
      })
      .SetLink(*this);
}

void EggRewardView::OpenEgg() {
  SetPanel(smoke, true);
  SetPanel(egg, false);
  if (UiParticleBurst* idle = _smokeEggParticles.Get()) idle->Stop();
  if (Text* text = _potentialScoreText.Get()) text->GetGameObject().SetActive(true);
  if (Button* tap = button.Get()) tap->interactable = false;
}

// Runs the stored step once: a later burst of the same egg has nothing to end.
void EggRewardView::OnFeathersCollected() {
  if (!_animationCallback) return;
  // Moved out and cleared before the call, so a callback that starts another CrackAnimation keeps
  // its newly stored step. The explicit null is needed because a moved-from std::function is not
  // guaranteed to be empty.
  auto done = std::move(_animationCallback);
  _animationCallback = nullptr;
  done();
}

void EggRewardView::Show(float delay) {
  Tweens::Scale(GetTransform(), _defaultLocalScale, _animationTime).SetDelay(delay);
}

}  // namespace tuvari
