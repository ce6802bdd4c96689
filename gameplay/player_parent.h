#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/sprite_animation.h"

namespace tuvari {

// What every player bird shares: the physics start, the flap, the death
// bookkeeping, the helmet and the score hook. While enabled its Play listens
// to GameController::OnPlay.
class PlayerParent : public Component {
 public:
  // Clip slots of _Clips.
  enum Clip { FlapClip = 0, DeathClip = 1, FeatherClip = 2, FinishClip = 3 };

  Handle<SpriteAnimation> _FlyAnimation;  // the wings; may be empty
  Handle<Rigidbody2D> _Rigidbody;         // the bird's own body, taken at creation
  Handle<SpriteRenderer> _Sprite;
  Handle<AudioSource> _Source;  // the round controller's
  std::vector<AudioClipRef> _Clips;
  Handle<GameObject> helmet;    // shown on the bird while a helmet is worn
  float _TimeBetweenJumps = 0;  // s of flap cooldown left
  bool _Dead = false;
  Vector3 initPos;
  bool helmetAniminProgress = false;

  // Revives the bird, makes its body dynamic under the play gravity, flaps.
  virtual void Play();
  // Nothing when dead; else the clip, the cooldown, velocity zero and the flap force for the next physics step.
  virtual void Flap();
  virtual void GameSetup() {}
  virtual void CreateGhost() {}

  void GiveScore();
  // The death bookkeeping: statistics, best score, save, profile push, helmet.
  void CommonDeath();
  // Starts the helmet blink; a blink already running absorbs the call.
  void ConsumeHelmet();
  void EquipHelmet();
  void PlayGotFeather() { PlayClip(FeatherClip); }
  bool IsDead() const { return _Dead; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnCollisionEnter2D(Collision2D& collision) override;

  void PlayClip(int index);
  // Hides the bird at its start position, body static (the restart hook).
  void OnRestartRound();

 private:
  Routine HelmetLoss();
  void FinishHelmetLoss();
  AudioSource* TakeControllerSource();
};

}  // namespace tuvari
