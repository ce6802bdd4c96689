/*
 * Checks what becomes of tweens, sequences and delayed calls that do not simply run out: killed by
 * target or all at once, orphaned by a destroyed object, interrupted from a callback, or left
 * without an engine. Tween cores live in pools that belong to an engine and are reused, so a Tween
 * handle can outlast the tween it was made for and must then do nothing. Callbacks write to the
 * journal or to counters, which shows both what ran and what stayed silent.
 */
#include "engine/platform/log.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace tuvari::test {
namespace {

class TweenLifetimeTest : public TweenTest {};

TEST_F(TweenLifetimeTest, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* a = engine.CreateObject("A");
  GameObject* b = engine.CreateObject("B");
  Tweens::Move(a->GetTransform(), {10, 0, 0}, 1).OnComplete(Note("a move done")).OnKill(Note("a move killed"));
  Tweens::Scale(a->GetTransform(), 2, 1).OnKill(Note("a scale killed"));
  Tween other = Tweens::Move(b->GetTransform(), {10, 0, 0}, 1);
  Run(0.5);
  const Vector3 where = a->GetTransform().GetPosition();
  EXPECT_TRUE(Tweens::IsTweening(&a->GetTransform()));
  // Tweens are looked up by the address of the Transform, so the move and the scale both count. A
  // plain kill runs OnKill but not OnComplete, as the journal shows below.
  EXPECT_EQ(Tweens::Kill(&a->GetTransform()), 2);
  EXPECT_FALSE(Tweens::IsTweening(&a->GetTransform()));
  Run(1);
  EXPECT_EQ(a->GetTransform().GetPosition(), where);  // frozen where it was
  EXPECT_EQ(b->GetTransform().GetPosition().x, 10);
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(journal, (std::vector<std::string>{"a move killed", "a scale killed"}));
}

TEST_F(TweenLifetimeTest, KillWithCompleteJumpsToTheEndFirst) {
  GameObject* a = engine.CreateObject("A");
  Tweens::Move(a->GetTransform(), {10, 0, 0}, 1).OnComplete(Note("done"));
  Run(0.25);
  // With true, the end value is written and OnComplete runs inside the call, before any further
  // frame.
  EXPECT_EQ(Tweens::Kill(&a->GetTransform(), true), 1);
  EXPECT_EQ(a->GetTransform().GetPosition().x, 10);
  EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

TEST_F(TweenLifetimeTest, KillAllStopsTweensSequencesAndDelayedCalls) {
  float v = 0;
  Tweens::Float(0, 1, 1, [&](float x) { v = x; });
  Tweens::NewSequence().AppendInterval(1).AppendCallback(Note("sequence"));
  Tweens::DelayedCall(0.5f, Note("call"));
  // One float tween, one sequence and one delayed call. The sequence counts once, whatever was
  // appended to it.
  EXPECT_EQ(Tweens::KillAll(), 3);
  Run(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(v, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Writes into itself on every step and counts the calls it takes.
struct Target : Component {
  // Points at a counter in the test body, which outlives the component.
  int* calls = nullptr;
  float value = 0;
};

TEST_F(TweenLifetimeTest, ADestroyedTargetsTweensAndDelayedCallsDieWithoutACall) {
  int calls = 0;
  GameObject* bird = engine.CreateObject("Bird");
  auto* target = bird->AddComponent<Target>();
  target->calls = &calls;
  Tweens::Move(bird->GetTransform(), {0, 10, 0}, 1).OnComplete([&calls] { ++calls; });
  // This tween has only a getter and a setter and cannot tell whose memory they reach. SetLink
  // ties it to the component; the Move above needs no link, as it knows its transform.
  Tweens::To<float>([target] { return target->value; },
                    [target](float v) {
                      target->value = v;
                      ++*target->calls;  // would touch freed memory after the destroy (ASan)
                    },
                    1, 1)
      .SetLink(*target)
      .OnKill([&calls] { ++calls; });
  Tweens::DelayedCall(0.5f, [target] { ++*target->calls; }).SetLink(*target);
  Sequence linkedSequence = Tweens::NewSequence().AppendInterval(1).AppendCallback([target] { ++*target->calls; });
  // A link can name a game object as well as a component. Destroying the object ends the whole
  // sequence.
  linkedSequence.SetLink(*bird);
  Run(0.25);
  // The setter has already been counting for 0.25 s, so the later check is against this number and
  // not zero. Since it must not grow, the OnKill callback has to stay silent as well when the
  // target is destroyed.
  const int before = calls;
  engine.Destroy(bird);
  engine.StepFrames(2);  // the object's memory is released at the end of the first
  // Runs past 0.5 s and 1 s, when the call, the sequence and the tweens would have been due.
  Run(2);
  EXPECT_EQ(calls, before);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_FALSE(linkedSequence.IsActive());
}

TEST_F(TweenLifetimeTest, ATweenInsideASequenceDiesWithItsTargetAndTheSequenceGoesOn) {
  GameObject* icon = engine.CreateObject("Icon");
  GameObject* other = engine.CreateObject("Other");
  Tweens::NewSequence()
      .Append(Tweens::Move(icon->GetTransform(), {5, 0, 0}, 1))
      .Append(Tweens::Move(other->GetTransform(), {5, 0, 0}, 1))
      .OnComplete(Note("done"));
  Run(0.5);
  // Destroyed half way through the first move. The second move must still run and the sequence
  // must still report completion.
  engine.Destroy(icon);
  Run(2);
  EXPECT_EQ(other->GetTransform().GetPosition().x, 5);
  EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

TEST_F(TweenLifetimeTest, CapacityIsReservedAndGrowsOnDemand) {
  // The first number is for tweens, the second for sequences.
  Tweens::SetCapacity(200, 125);
  EXPECT_EQ(System().TweenCapacity(), 200);
  EXPECT_EQ(System().SequenceCapacity(), 125);

  // While this engine exists, the static Tweens calls below act on it, as the counts read from its
  // pools show.
  Engine small;  // another engine: its own pools
  TweenSystem& pools = TweenSystem::Of(small);
  pools.SetCapacity(2, 1);
  std::vector<float> values(5, 0);
  for (size_t i = 0; i < values.size(); ++i) Tweens::Float(0, 1, 0.5f, [&values, i](float v) { values[i] = v; });
  for (int i = 0; i < 3; ++i) Tweens::NewSequence().AppendInterval(0.1f);
  // Grown from 2 to exactly what five live tweens need; doubling would have given 8.
  EXPECT_EQ(pools.TweenCapacity(), 5);
  EXPECT_EQ(pools.SequenceCapacity(), 3);
  small.StepFrames(40);
  EXPECT_EQ(values, std::vector<float>(5, 1));
  // Finished cores are reused, not added.
  for (int i = 0; i < 5; ++i) Tweens::DelayedCall(1, [] {});
  EXPECT_EQ(pools.TweenCapacity(), 5);
}

TEST_F(TweenLifetimeTest, AHandleToAFinishedTweenNeverReachesTheTweenThatReusesItsCore) {
  // A pool of one forces the second tween into the core the first has left.
  System().SetCapacity(1, 0);
  float first = 0, second = 0;
  Tween old = Tweens::Float(0, 1, 0.05f, [&](float v) { first = v; });
  Run(0.1);
  EXPECT_FALSE(old.IsActive());
  Tween fresh = Tweens::Float(0, 1, 1, [&](float v) { second = v; });
  EXPECT_EQ(System().TweenCapacity(), 1);  // the same core
  // If the handle knew its tween by the core alone, these two calls would stop the fresh one.
  old.Kill();
  old.Pause();
  EXPECT_TRUE(fresh.IsPlaying());
  Run(1);
  EXPECT_EQ(second, 1);
}

TEST_F(TweenLifetimeTest, TweensMadeAndKilledFromCallbacksAreSafe) {
  GameObject* pipe = engine.CreateObject("Pipe");
  int made = 0;
  // The pipe's completion: kill the transform's tweens (itself included) and
  // start plenty of new ones while the stage runs.
  Tweens::MoveX(pipe->GetTransform(), -5, 0.1f).OnComplete([&] {
    // This runs inside the tween's own completion, so the tween is killed while it is being
    // updated. The 300 calls that follow can make the pool grow under the running stage, so the
    // stage must not rely on its cores or their number staying as they were.
    Tweens::Kill(&pipe->GetTransform());
    for (int i = 0; i < 300; ++i) Tweens::DelayedCall(0.2f, [&made] { ++made; });
  });
  Run(0.5);
  EXPECT_EQ(made, 300);
  EXPECT_EQ(pipe->GetTransform().GetPosition().x, -5);
}

TEST_F(TweenLifetimeTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
  // The log history is shared by the whole process, and the checks below read its first entry.
  Log::ClearHistory();
  float v = 0;
  Tweens::Float(0, 1, 0.5f, [&](float x) { v = x; }).OnStart([] { throw std::runtime_error("boom"); });
  Run(0.5);
  EXPECT_EQ(v, 1);
  // An assert, because indexing an empty history below would be out of bounds.
  ASSERT_FALSE(Log::History().empty());
  EXPECT_EQ(Log::History()[0].type, LogType::Exception);
  EXPECT_NE(Log::History()[0].message.find("boom"), std::string::npos);
}

// A plain TEST: the fixture would hold an engine of its own alive for the whole test.
TEST(TweenEngineGoneTest, HandlesOutlivingTheirEngineAreInert) {
  Tween tween;
  {
    Engine engine;
    tween = Tweens::Float(0, 1, 1, [](float) {});
    EXPECT_TRUE(tween.IsActive());
  }
  EXPECT_FALSE(tween.IsActive());
  // The pools went with the engine, so these calls must return without reaching for a core.
  tween.Kill();
  tween.Restart();
  Log::ClearHistory();
  EXPECT_FALSE(Tweens::Float(0, 1, 1, [](float) {}).IsActive());  // no engine: nothing, with a warning
  // Kill and Restart came before the history was cleared, so the single entry is the warning from
  // Float.
  EXPECT_EQ(Log::History().size(), 1u);
}

}  // namespace
}  // namespace tuvari::test
