#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace tuvari {

// Shared frame-by-frame stepping of the sprite and image animators. The
// component's enabled flag is its play state: enabling plays from frame 0,
// disabling stops. Each frame advances by at most one animation frame, so a
// long frame never skips ahead.
class FlipBookAnimator : public Component {
 public:
  bool IgnoreTimeScale = false;
  bool Loop = false;
  // Not read: every enabling plays.
  bool PlayOnStart = true;
  // At the end of a play without loop, deactivate the object (OnComplete is not run then).
  bool DeactivateGOAfterPlay = false;
  // Run once at the end of a play without loop, then cleared.
  std::function<void()> OnComplete;
  int FrameIndex = 0;

  // Starts from startIndex unless already playing.
  void Play(int startIndex = 0);
  // Starts from startIndex, also when playing; an enable hook's own restart is overridden.
  void ForcePlay(int startIndex = 0);
  void Stop();
  // Sets the index and stops; the shown sprite stays.
  void SetFrameStop(int index);
  void SetFrames(std::vector<SpriteRef> frames) { _frames = std::move(frames); }
  const std::vector<SpriteRef>& GetFrames() const { return _frames; }

  // Frames per second.
  float GetFps() const { return _frameRate; }
  void SetFps(float fps) { _frameRate = fps; }
  int FrameCount() const { return static_cast<int>(_frames.size()); }
  bool IsPlaying() const { return IsEnabled(); }
  // Seconds per frame.
  float FrameTime() const { return 1.0f / _frameRate; }
  // Seconds of one play through.
  float EstimatedDuration() const { return static_cast<float>(FrameCount()) / _frameRate; }

 protected:
  void Awake() override { TakeRenderer(); }
  void OnEnable() override { ForcePlay(0); }
  void Update() override;

  // Looks up the renderer (or image) the frames go to.
  virtual void TakeRenderer() = 0;
  // Shows a frame when playing starts.
  virtual void ShowFrame(const SpriteRef& sprite) = 0;
  // Shows each frame stepped to while playing.
  virtual void ShowStepFrame(const SpriteRef& sprite) { ShowFrame(sprite); }
  // Whether stopping may switch the component off.
  virtual bool MayDisable() const { return true; }

  float _frameRate = 10;
  std::vector<SpriteRef> _frames;
  float _updateLeft = 0;  // seconds left in the current frame

 private:
  void DisableIfAllowed();
  void ShowIndex(int index, bool stepping);
  void FinishPlay();
};

}  // namespace tuvari
