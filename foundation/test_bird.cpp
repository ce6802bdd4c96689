/*
 * Times a body's fall: Awake freezes the body and schedules its release, Update counts and prints
 * during the fall, and a collision freezes the body again and stops the count. The done flag links
 * the three steps.
 */
#include "foundation/test_bird.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/culture_info.h"
#include "engine/platform/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace tuvari {
namespace {

void SetBodyType(Component& owner, RigidbodyType2D type) {
  if (auto* body = owner.GetComponent<Rigidbody2D>()) body->SetBodyType(type);
}

}  // namespace

// The release runs on real time, so it comes even while the game clock stands still.
void testbird::Awake() {
  SetBodyType(*this, RigidbodyType2D::Static);
  // The delayed call may outlast the bird, so it keeps a handle and checks it when it fires.
  Handle<testbird> self(this);
  Tweens::DelayedCall(
      kReleaseDelay,
      [self] {
        testbird* bird = self.Get();
        if (!bird) return;
        SetBodyType(*bird, RigidbodyType2D::Dynamic);
        bird->done = false;
      },
      true);
}

void testbird::Update() {
  if (done) return;
  t += Time::DeltaTime();
  if (time) time->SetText(NumberText::Format(t, "", CultureInfo::Current().numberFormat));
}

void testbird::OnCollisionEnter2D(Collision2D& /*collision*/) {
  SetBodyType(*this, RigidbodyType2D::Static);
  done = true;
}

}  // namespace tuvari
