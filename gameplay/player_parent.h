#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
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
  static constexpr const char* kFinishTaskId = "8361-hefv-ovmr-5112589751986";

  // Target angle (degrees) and turn rate of the tilt at a vertical speed.
  struct Tilt {
    float target = 0;
    float rate = 0;
    bool flapping = false;  // rising fast enough to play the wing animation
  };
  static Tilt TiltFor(float verticalSpeed);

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
  Event<> OnHelmetLost;  // a worn helmet is used up: its blink has ended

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
  // Switches the bird off once it is below the screen's bottom edge; the caller's step goes on.
  void HideBelowScreen();
  // One frame of tapped flight: the cooldown, a tap flaps (not once finished,
  // below the flap ceiling, cooldown over), the tilt. Nothing while the body
  // is kinematic or the bird dead.
  void FlyFrame(bool finished);
  // The flight on after a finish line: clip, partner event, own collider off,
  // a flap every 0.45 s (game time), confetti, and the bird hidden 3 s later (real time).
  void FlyOnAfterFinish(GameObject* confetti);
  // Hides the bird at its start position, body static (the restart hook).
  void OnRestartRound();

 private:
  void ApplyTilt(float verticalSpeed);
  Routine HelmetLoss();
  void FinishHelmetLoss();
  AudioSource* TakeControllerSource();
};

}  // namespace tuvari
