#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace tuvari {

// A pipe pair on its slide: placed by its spawner, it waits for the round to
// play, slides left at a constant speed until its right side is past the
// screen's left edge, asks for the next pair and goes back to the pool. A
// death or a stop freezes it where it is.
//
// The hand-over waits for the late update of the frame in which the slide
// ends, when every pair has made this frame's move, and a pair placed while
// the round plays starts its slide at once: so the next pair moves in step
// with the pair it was placed behind, and the spacing holds.
class PipePair : public Component {
 public:
  int ID = 0;       // spawn index of this placement
  float width = 0;  // world width of the first top sprite, measured at creation
  float camX = 0;   // world x of the camera's left edge, measured at creation
  TweenHandle t;    // the running slide
  Handle<GameObject> _PipeTop;
  Handle<GameObject> _PipeBottom;
  std::vector<Handle<SpriteRenderer>> _TopPipeImg;
  std::vector<Handle<SpriteRenderer>> _BottomPipeImg;

  int GetID() const { return ID; }
  float GetWidth() const { return width; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { StopSlide(); }
  void LateUpdate() override;

  // Units per second of the slide.
  virtual float SlideSpeed() const = 0;
  // Asks the scene's spawner for the next pair.
  virtual void SpawnNext() = 0;
  // Whether a round stop (OnStop) freezes the slide like a death does.
  virtual bool FreezesOnStop() const { return true; }
  // The shared placement: index, both halves shown, the pair's local y, halves at +-halfOpening.
  void PlaceHalves(int id, float center, float halfOpening);

 private:
  Routine WaitAndSlide();
  void HandOver();
  void StopSlide() { t.Kill(); }

  bool handOverDue_ = false;  // the slide has ended this frame
};

}  // namespace tuvari
