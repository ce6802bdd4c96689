#pragma once

namespace tuvari {

// A part of the engine that takes part in the frame (physics, tweens, input,
// rendering, audio). Each overrides the stages it needs; the engine calls them
// in the frame order written in engine.h.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnInputStage() {}
  // One fixed step of the given length, after the components' FixedUpdate.
  virtual void OnFixedStep(float /*seconds*/) {}
  virtual void OnTweenStage() {}
  virtual void OnRenderStage() {}
  // After the deferred destroys of the frame.
  virtual void OnFrameEnd() {}
};

}  // namespace tuvari
