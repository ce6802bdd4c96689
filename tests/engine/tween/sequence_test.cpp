/*
 * Tests how a Sequence lays tweens, pauses and callbacks on one timeline and plays, loops, nests,
 * kills or completes them. Each test builds a sequence, advances time with Run and compares the
 * driven floats and the journal of callback notes with hand-computed times. Most tweens are
 * linear, so half the duration means half the value. Values in mid-flight are compared with a
 * tolerance, end values mostly exactly.
 */
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace tuvari::test {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // The lambdas keep the pointer, so the float must outlive the tween; the fixture's members do.
  Tween Linear(float* v, float to, float duration) {
    return Tweens::To<float>([v] { return *v; }, [v](float x) { *v = x; }, to, duration).SetEase(Ease::Linear);
  }
  float a = 0, b = 0, c = 0;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  // a: 0-1, interval 1-1.5, b: 1.5-2.5, c joins b for 0.5, callbacks at 0.25 and the end.
  Sequence s = Tweens::NewSequence()
                   .Append(Linear(&a, 10, 1))
                   .AppendInterval(0.5f)
                   .Append(Linear(&b, 10, 1))
                   .Join(Linear(&c, 10, 0.5f))
                   .InsertCallback(0.25f, Note("quarter"))
                   .AppendCallback(Note("end"))
                   .OnComplete(Note("complete"));
  // 1 + 0.5 + 1; the joined tween starts with b at 1.5 and ends at 2, so it adds no length.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Run(0.5);
  EXPECT_NEAR(a, 5, 1e-3f);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"quarter"}));
  Run(1.25);  // 1.75
  EXPECT_EQ(a, 10);
  // At 1.75 both have run for 0.25 s: a quarter of b's second, but half of c's 0.5 s.
  EXPECT_NEAR(b, 2.5f, 1e-3f);
  EXPECT_NEAR(c, 5, 1e-3f);
  Run(0.75);
  EXPECT_EQ(b, 10);
  EXPECT_EQ(c, 10);
  EXPECT_EQ(journal, (std::vector<std::string>{"quarter", "end", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChainedMovesStartFromWhereThePreviousOneEnded) {
  GameObject* o = engine.CreateObject("O");
  Tweens::NewSequence()
      .Append(Tweens::MoveX(o->GetTransform(), 5, 1).SetEase(Ease::Linear))
      .Append(Tweens::MoveX(o->GetTransform(), 10, 1).SetEase(Ease::Linear));
  Run(1.5);
  // The second move reads its start when it begins, at x = 5, so half of it gives 7.5. Had it read
  // x = 0 when it was created, the result would be 5.
  EXPECT_NEAR(o->GetTransform().GetPosition().x, 7.5f, 1e-3f);
}

TEST_F(SequenceTest, PrependMovesEverythingBack) {
  Sequence s = Tweens::NewSequence().Append(Linear(&a, 10, 1)).Prepend(Linear(&b, 10, 1)).PrependInterval(0.5f);
  // Each prepend shifts what is already there: the pause takes 0 to 0.5, b 0.5 to 1.5 and a 1.5 to
  // 2.5.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  Run(1);
  EXPECT_NEAR(b, 5, 1e-3f);
  EXPECT_EQ(a, 0);
  Run(1);
  EXPECT_NEAR(a, 5, 1e-3f);
}

TEST_F(SequenceTest, AShineSequenceLoopsThreeTimesFromTheStart) {
  // A wait, a material float to 1 over 1.5 s (in-out sine), a wait; three times.
  auto material = std::make_shared<Material>("Logo");
  material->SetFloat("_ShineLocation", 0);
  int passes = 0;
  Sequence s = Tweens::NewSequence()
                   .AppendInterval(0.5f)
                   .Append(Tweens::MaterialFloat(material, "_ShineLocation", 1, 1.5f).SetEase(Ease::InOutSine))
                   .AppendInterval(0.5f)
                   .AppendCallback([&] { ++passes; })
                   .SetLoops(3)
                   .OnComplete(Note("done"));
  Run(1.25);  // half way through the first shine
  // 0.5 s of waiting plus 0.75 of 1.5 s; the in-out sine passes through 0.5 at its middle.
  EXPECT_NEAR(material->GetFloat("_ShineLocation"), 0.5f, 1e-3f);
  Run(1.25);  // 2.5: the second pass begins: back to 0
  EXPECT_NEAR(material->GetFloat("_ShineLocation"), 0, 1e-3f);
  EXPECT_EQ(passes, 1);
  Run(2.0);  // 4.5: second pass's wait after the shine
  EXPECT_EQ(material->GetFloat("_ShineLocation"), 1);
  // Reaches 7.5 s, three passes of 2.5 s. The appended callback ran once per pass, OnComplete once
  // after the last.
  Run(3.0);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AYoyoSequenceComesBackToTheStart) {
  Tweens::NewSequence().Append(Linear(&a, 10, 1)).Append(Linear(&b, 10, 1)).SetLoops(2, LoopType::Yoyo);
  // The way back plays the items in reverse order: b falls from 2 s to 3 s, then a from 3 s to 4
  // s.
  Run(3);  // forward, then back half way: b has gone back to 0, a is on its way
  EXPECT_EQ(b, 0);
  EXPECT_NEAR(a, 10, 1e-3f);
  Run(0.5);
  EXPECT_NEAR(a, 5, 1e-3f);
  Run(0.5);
  EXPECT_EQ(a, 0);
}

TEST_F(SequenceTest, SequencesNestAndObeyTheirOwnDelayAndTimeBase) {
  Sequence inner = Tweens::NewSequence().Append(Linear(&a, 10, 1));
  // Delay and pause take 1 s, leaving 0.5 s for the inner tween. With the time scale at 0, scaled
  // time stands still, so a reaches 5 only because the inner sequence follows the outer one's real
  // time.
  Tweens::NewSequence().AppendInterval(0.5f).Append(inner).SetDelay(0.5f).SetRealTime();
  Time::SetTimeScale(0);
  Run(1.5);
  EXPECT_NEAR(a, 5, 1e-3f);
}

TEST_F(SequenceTest, ItemsCannotBeAddedOnceItStartsNorTakenFromAnotherSequence) {
  Log::ClearHistory();
  Tween shared = Linear(&a, 1, 1);
  Sequence first = Tweens::NewSequence().Append(shared);
  Sequence second = Tweens::NewSequence().Append(shared);  // already in the first
  // The refused tween adds no length to the second sequence and stays with the first.
  EXPECT_FLOAT_EQ(second.Duration(), 0);
  // One step is enough to start the first sequence, after which its items are fixed.
  engine.Step();
  first.Append(Linear(&b, 1, 1));  // started
  EXPECT_FLOAT_EQ(first.Duration(), 1);
  // One message for each refused item; the history was cleared above so that the count is exact.
  EXPECT_EQ(Log::History().size(), 2u);
}

TEST_F(SequenceTest, KillingASequenceStopsItsItems) {
  Sequence s = Tweens::NewSequence().Append(Linear(&a, 10, 1)).AppendCallback(Note("end"));
  Run(0.5);
  s.Kill();
  Run(1);
  // Killing freezes the value where it was, and the callback still ahead is never run.
  EXPECT_NEAR(a, 5, 1e-3f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SequenceTest, CompletingASequenceRunsItToItsEnd) {
  Sequence s = Tweens::NewSequence().Append(Linear(&a, 10, 1)).AppendCallback(Note("end")).Append(Linear(&b, 3, 1));
  Run(0.1);
  // Jumps from 0.1 s to the end: the tweens take their final values and the callback between them
  // still runs, once.
  s.Complete();
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"end"}));
}

}  // namespace
}  // namespace tuvari::test
