#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Text;

// A free-fall stopwatch: its body hangs still for 5 s of real time, then
// falls; the label shows the game time from the release to the first contact.
class testbird : public Component {
 public:
  static constexpr float kReleaseDelay = 5.0f;  // real seconds

  Handle<Text> time;
  float t = 0;        // game seconds fallen
  bool done = true;   // hanging or landed: not counting

 protected:
  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(Collision2D& collision) override;
};

}  // namespace tuvari
