#pragma once
#include <functional>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"
#include "engine/render/sprite.h"
#include "meta/reward_generator.h"

namespace tuvari {

class AudioSource;
class Button;
class Image;
class Text;
class UiParticleBurst;

// One egg of the egg reward window: grows in, cracks in two steps, opens on
// its feathers. Its button raises OnEggButtonClick with the view's index.
class EggRewardView : public Component {
 public:
  Event<int> OnEggButtonClick;
  Handle<AudioSource> _audioSource;
  AudioClipRef _crackAudioClip;
  Handle<Image> fillImage;
  Handle<Image> backGroundImage;
  Handle<GameObject> smoke;
  Handle<GameObject> egg;
  Handle<UiParticleBurst> _smokeEggParticles;
  Handle<UiParticleBurst> _crackEggParticles;
  Handle<UiParticleBurst> _feathersCollectedParticles;  // its end ends the crack animation
  Handle<GameObject> crack1;
  Handle<GameObject> crack2;
  Handle<Text> _potentialScoreText;
  Handle<Button> button;
  Vector3 _defaultLocalScale{0.5f, 0.5f, 0.5f};
  float _animationTime = 0.1f;          // seconds of the grow
  float _animationIntervalTime = 0.5f;  // seconds between the crack steps
  std::function<void()> _animationCallback;
  std::optional<RewardGenerator::EggReward> _eggReward;
  int _viewIndex = 0;

  EggRewardView();

  void Initialize(SpriteRef sprite, int viewIndex);
  // Closed and shrunk to nothing.
  void SetDefaultView();
  void OnButtonClickHandler();
  void SetReward(const RewardGenerator::EggReward& reward);
  // Two cracks, then open; `onDone` runs when the feathers burst has ended.
  void CrackAnimation(std::function<void()> onDone);
  // Open at once: smoke, feathers shown, no longer tappable.
  void OpenEgg();
  void OnFeathersCollected();
  // Grows to the default scale after `delay` seconds.
  void Show(float delay);

 protected:
  void Start() override;

 private:
  void Crack(const Handle<GameObject>& overlay);
};

}  // namespace tuvari
