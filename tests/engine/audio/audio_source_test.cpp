/*
 * Drives audio sources through an engine stepped frame by frame and checks them against what a
 * recording backend noted. Calls on a source reach that backend through the engine's AudioSystem,
 * and the recorder keeps the events in order along with the volume of each voice. Clip lengths are
 * chosen against the 1/60 s frame, so a number of frames decides whether a sound is still running.
 * The last two tests look at the clip library without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"

namespace tuvari::test {
namespace {

// Sets a name and a length but no samples, which is enough for tests of events and timing.
AudioClipRef Clip(const char* name, float length) {
  AudioClip c;
  c.name = name;
  c.length = length;
  return std::make_shared<const AudioClip>(c);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    source = engine.CreateObject("Controller")->AddComponent<AudioSource>();
    // Off, so that the first event recorded is the one a test causes itself.
    source->SetPlayOnAwake(false);
  }
  RecordingAudioBackend& Recorder() { return *AudioSystem::Of(engine).Recording(); }
  std::vector<AudioEventKind> Kinds() const {
    std::vector<AudioEventKind> kinds;
    // AudioSystem::Of needs a non-const engine, hence the cast in this const method; the events
    // are only read.
    for (const AudioEvent& e : AudioSystem::Of(const_cast<Engine&>(engine)).Recording()->Events()) kinds.push_back(e.kind);
    return kinds;
  }

  Engine engine;  // 1/60 s frames
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRecordsTheClipAndEndsItAfterItsLength) {
  source->SetClip(Clip("flap", 0.5f));
  source->SetVolume(0.8f);
  source->Play();
  ASSERT_EQ(Recorder().Events().size(), 1u);
  const AudioEvent& e = Recorder().Events()[0];
  EXPECT_EQ(e.kind, AudioEventKind::Play);
  EXPECT_EQ(e.clip, "flap");
  EXPECT_EQ(e.source, "Controller");
  EXPECT_FLOAT_EQ(e.volume, 0.8f);
  EXPECT_TRUE(source->IsPlaying());

  // The 0.5 s clip lasts 30 frames: after 29 it still plays, and after 31 it has ended with a
  // frame to spare for rounding.
  engine.StepFrames(29);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->GetTime(), 29 / 60.0f, 1e-4f);
  engine.StepFrames(2);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::End}));
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheClipAtTheirVolumeScale) {
  source->SetVolume(0.5f);
  source->PlayOneShot(Clip("click", 0.05f), 0.7f);
  source->PlayOneShot(Clip("click", 0.05f), 0.7f);
  EXPECT_FALSE(source->IsPlaying());  // one-shots are not the clip
  EXPECT_EQ(Recorder().CountPlayed("click"), 2);
  // The source's volume times the one-shot's scale: 0.5 * 0.7 = 0.35.
  EXPECT_FLOAT_EQ(Recorder().Events()[0].volume, 0.35f);
  EXPECT_EQ(Recorder().Events()[0].kind, AudioEventKind::OneShot);
  // Five frames are about 0.083 s, past the 0.05 s of both clicks, so neither voice is left.
  engine.StepFrames(5);
  EXPECT_EQ(AudioSystem::Of(engine).VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, APlayedClipRestartsAndALoopWrapsAround) {
  source->SetClip(Clip("music", 1.0f));
  source->SetLoop(true);
  source->Play();
  engine.StepFrames(90);  // 1.5 s
  EXPECT_TRUE(source->IsPlaying());
  // 1.5 s into a 1 s loop is one full pass and 0.5 s of the next.
  EXPECT_NEAR(source->GetTime(), 0.5f, 1e-3f);
  source->Play();  // restart: the old voice stops, a new one starts at 0
  EXPECT_NEAR(source->GetTime(), 0, 1e-6f);
  // The wrap itself records nothing; the Stop and the second Play both come from the restart.
  EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop, AudioEventKind::Play}));
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndStopSilencesOneShotsToo) {
  source->SetClip(Clip("music", 2.0f));
  source->Play();
  engine.StepFrames(30);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  engine.StepFrames(60);
  // The 30 frames before the pause give 0.5 s, and the 60 paused frames add nothing.
  EXPECT_NEAR(source->GetTime(), 0.5f, 1e-3f);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  source->PlayOneShot(Clip("click", 1.0f));
  // Both the clip and the click have time left here, so it is Stop that brings the voice count to
  // zero.
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(AudioSystem::Of(engine).VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, SoundsRunOnRealTimeWhileTheGameClockStands) {
  source->SetClip(Clip("death", 0.5f));
  source->Play();
  Time::SetTimeScale(0);
  // 40 frames are about 0.67 s of real time, longer than the clip, while the scaled clock does not
  // move.
  engine.StepFrames(40);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheSourceStopsItsSounds) {
  source->SetClip(Clip("music", 5.0f));
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  source->Play();
  source->PlayOneShot(Clip("click", 5.0f));
  engine.Destroy(&source->GetGameObject());
  // The step carries out the destruction before the voices are counted.
  engine.Step();
  EXPECT_EQ(AudioSystem::Of(engine).VoiceCount(), 0u);
  const auto& events = Recorder().Events();
  // One Stop comes from disabling the source, and two from destroying it, for the restarted clip
  // and the click.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const AudioEvent& e) { return e.kind == AudioEventKind::Stop; }),
            3);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceIsEnabled) {
  GameObject* music = engine.CreateObject("Music");
  // Inactive while it is set up, so that the clip and the loop flag are in place when activation
  // starts the sound. Play on awake is left at its default here, unlike on the fixture's source.
  music->SetActive(false);
  auto* s = music->AddComponent<AudioSource>();
  s->SetClip(Clip("home_music", 8));
  s->SetLoop(true);
  music->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_TRUE(Recorder().Events().back().loop);
}

TEST_F(AudioSourceTest, ClipsComeFromTheLibraryByName) {
  source->SetClipByName("flap");
  source->Play();
  EXPECT_EQ(Recorder().Played(), (std::vector<std::string>{"flap"}));
  source->SetClipByName("no such sound");
  // An unknown name clears the clip instead of leaving the earlier one set.
  EXPECT_FALSE(source->GetClip());
}

TEST_F(AudioSourceTest, AnInactiveSourceWarnsAndPlaysNothing) {
  // The history is not tied to this test's engine, so it is emptied first to make the count below
  // exact.
  Log::ClearHistory();
  source->SetClip(Clip("flap", 0.1f));
  source->GetGameObject().SetActive(false);
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(Recorder().Events().empty());
  // One message for each call: Play on the inactive object, then the null one-shot.
  ASSERT_EQ(Log::History().size(), 2u);
  EXPECT_EQ(Log::History()[0].type, LogType::Warning);
  EXPECT_EQ(Log::History()[1].message, "PlayOneShot was called with a null AudioClip.");
}

TEST_F(AudioSourceTest, VolumeMuteAndTheGlobalVolumeReachTheBackend) {
  source->SetClip(Clip("music", 5));
  source->Play();
  // The voice number from the Play event lets the test follow this one sound's volume in the
  // backend.
  const int voice = Recorder().Events()[0].voice;
  source->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(Recorder().VolumeOf(voice), 0.25f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(Recorder().VolumeOf(voice), 0);
  source->SetVolume(3);  // clamped
  // The source is still muted, so its own volume is read here, not the voice's.
  EXPECT_FLOAT_EQ(source->GetVolume(), 1);

  AudioListener::SetVolume(0.4f);
  EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.4f);
  EXPECT_FLOAT_EQ(Recorder().MasterVolume(), 0.4f);
  source->PlayOneShot(Clip("click", 0.1f));
  EXPECT_FLOAT_EQ(Recorder().Events().back().masterVolume, 0.4f);
  AudioListener::SetVolume(-1);
  EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0);
}

TEST_F(AudioSourceTest, TheGlobalPauseHoldsEveryVoice) {
  source->SetClip(Clip("music", 1));
  source->Play();
  AudioListener::SetPause(true);
  engine.StepFrames(120);
  EXPECT_TRUE(source->IsPlaying());
  // 120 frames would be twice the clip's length, yet its time stands at 0 and the source still
  // counts as playing.
  EXPECT_NEAR(source->GetTime(), 0, 1e-6f);
  AudioListener::SetPause(false);
  // One frame more than the 60 the clip needs, all of them counted from the resume.
  engine.StepFrames(61);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioClipTest, PlaceholderTonesHaveTheirLengthAndStayWithinTheirGain) {
  for (const std::string& name : AudioClipLibrary::Names()) {
    AudioClipRef clip = AudioClipLibrary::Get(name);
    const auto samples = clip->Render();
    EXPECT_EQ(samples.size(), static_cast<size_t>(std::lround(clip->length * clip->sampleRate))) << name;
    // Samples are compared by magnitude, so a deep trough can be the peak. The element found keeps
    // its sign, which is why the result goes through fabs again.
    const float peak = std::fabs(*std::max_element(samples.begin(), samples.end(),
                                                   [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
    EXPECT_GT(peak, 0.0f) << name;
    EXPECT_LE(peak, clip->gain + 1e-4f) << name;
  }
}

TEST(AudioClipTest, RegisteredSoundsReplacePlaceholdersByName) {
  AudioClipRef placeholder = AudioClipLibrary::Get("flap");
  ASSERT_TRUE(placeholder);
  AudioClip real;
  real.name = "flap";
  real.samples = {0.1f, -0.1f};
  // Two samples at 22050 a second.
  real.length = 2.0f / 22050;
  AudioClipLibrary::Register(real);
  EXPECT_EQ(AudioClipLibrary::Get("flap")->Render(), real.samples);
  AudioClipLibrary::ResetToPlaceholders();
  // Compares the references, not the sound: the reset has to bring back the same clip object.
  EXPECT_EQ(AudioClipLibrary::Get("flap"), placeholder);
  EXPECT_FALSE(AudioClipLibrary::Get("missing"));
}

}  // namespace
}  // namespace tuvari::test
