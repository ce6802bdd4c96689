/*
 * Tests how voices become samples and which backend receives them. The VoiceMixer tests start
 * voices on short known clips, pull a few frames and compare them with hand-worked sums; the mixer
 * keeps each voice's position between calls, so the order of the pulls matters. The driver tests
 * choose an SDL audio driver by hint and check whether a real device or the recording backend ends
 * up in use.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/frontend/sdl_audio_backend.h"
#include "engine/frontend/voice_mixer.h"
#include "engine/platform/log.h"

namespace tuvari::test {
namespace {

// A flat clip gives the same value at each position, so the expected mix depends only on which
// voices sound and how loud they are.
VoiceMixer::Samples Constant(float value, size_t count) {
  return std::make_shared<const std::vector<float>>(count, value);
}

AudioVoice Voice(int id, float volume = 1, bool loop = false) {
  AudioVoice v;
  v.id = id;
  v.volume = volume;
  v.loop = loop;
  return v;
}

std::vector<float> Mix(VoiceMixer& mixer, int frames) {
  // The buffer starts at 9, far outside the sample range, so a mixer that added to it or left
  // silent frames unwritten would be noticed.
  std::vector<float> out(static_cast<size_t>(frames), 9.0f);
  mixer.Mix(out.data(), frames);
  return out;
}

TEST(VoiceMixerTest, SumsVoicesWithTheirVolumesAndTheGlobalVolume) {
  VoiceMixer mixer(100);
  mixer.Start(Voice(1, 0.5f), Constant(0.4f, 10), 100);
  mixer.Start(Voice(2, 1), Constant(0.1f, 10), 100);
  mixer.SetMasterVolume(0.5f);
  const std::vector<float> out = Mix(mixer, 4);
  // Voice volumes apply before the sum and the master volume after it: (0.2 + 0.1) * 0.5 = 0.15.
  for (float s : out) EXPECT_FLOAT_EQ(s, (0.4f * 0.5f + 0.1f) * 0.5f);
  mixer.SetVolume(2, 0);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.4f * 0.5f * 0.5f);
}

TEST(VoiceMixerTest, AVoiceEndsAtItsLastSampleUnlessLooped) {
  VoiceMixer mixer(100);
  mixer.Start(Voice(1), Constant(0.2f, 3), 100);
  mixer.Start(Voice(2, 1, true), Constant(0.3f, 3), 100);
  const std::vector<float> out = Mix(mixer, 5);
  // Frame 2 is the last one with both clips, 0.2 + 0.3. From frame 3 on only the loop is left, and
  // the ended voice no longer counts.
  EXPECT_FLOAT_EQ(out[2], 0.5f);
  EXPECT_FLOAT_EQ(out[3], 0.3f);  // the one-off ended, the loop goes round
  EXPECT_FLOAT_EQ(out[4], 0.3f);
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  mixer.Stop(2);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0);
}

TEST(VoiceMixerTest, PausesHoldThePlaceAndTheLimitKeepsSamplesInRange) {
  VoiceMixer mixer(100);
  mixer.Start(Voice(1), Constant(0.8f, 4), 100);
  mixer.Start(Voice(2), Constant(0.8f, 4), 100);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1);  // 1.6 limited
  mixer.Pause(1, true);
  mixer.Pause(2, true);
  // Ten frames are more than the clips have left, so voices that moved on while paused would be
  // finished by now.
  EXPECT_FLOAT_EQ(Mix(mixer, 10)[9], 0);
  mixer.Pause(1, false);
  mixer.Pause(2, false);
  mixer.SetMasterPaused(true);
  EXPECT_FLOAT_EQ(Mix(mixer, 2)[0], 0);
  mixer.SetMasterPaused(false);
  const std::vector<float> rest = Mix(mixer, 5);  // three samples were left of each
  // One of the four samples was used before the pauses. Frames 0 to 2 therefore still sound, and
  // frame 3 is silent.
  EXPECT_FLOAT_EQ(rest[2], 1);
  EXPECT_FLOAT_EQ(rest[3], 0);
}

TEST(VoiceMixerTest, ClipsAtAnotherRateAreStretchedAndStartTimesSeek) {
  VoiceMixer mixer(200);
  auto ramp = std::make_shared<const std::vector<float>>(std::vector<float>{0, 0.2f, 0.4f, 0.6f});
  mixer.Start(Voice(1), ramp, 100);
  // Each output frame at 200 Hz advances half a sample of the 100 Hz clip, so positions 0, 0.5, 1
  // and 1.5 are read.
  const std::vector<float> out = Mix(mixer, 4);
  EXPECT_FLOAT_EQ(out[1], 0.1f);  // halfway between the first two samples
  EXPECT_FLOAT_EQ(out[2], 0.2f);
  AudioVoice late = Voice(2);
  // 0.02 s at the clip's own rate of 100 Hz is sample 2, whose value is 0.4.
  late.startTime = 0.02f;  // two samples in
  mixer.Stop(1);
  mixer.Start(late, ramp, 100);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.4f);
}

class AudioDriverTest : public ::testing::Test {
 protected:
  void Use(const char* driver) { SDL_SetHint(SDL_HINT_AUDIODRIVER, driver); }
  // The hint is process-wide, so it is put back after each test to keep the chosen driver from
  // reaching others.
  void TearDown() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

TEST_F(AudioDriverTest, WithoutADeviceTheRecorderTakesOverWithOneInfoLine) {
  Use("no-such-driver");
  Log::ClearHistory();
  std::unique_ptr<AudioBackend> backend = MakeAudioBackend(true);
  EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(backend.get()), nullptr);
  ASSERT_EQ(Log::History().size(), 1u);
  EXPECT_EQ(Log::History()[0].type, LogType::Info);
  Log::ClearHistory();
  backend = MakeAudioBackend(false);  // headless: not even a line
  EXPECT_NE(dynamic_cast<RecordingAudioBackend*>(backend.get()), nullptr);
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(AudioDriverTest, OnADeviceTheAudioSystemsVoicesSound) {
  Use("dummy");
  std::string why;
  std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open(why);
  if (!device) GTEST_SKIP() << "no dummy audio driver: " << why;
  // Ownership moves into the audio system below, so a plain pointer is kept for asking the device
  // about its voices.
  SdlAudioBackend* sdl = device.get();
  Engine engine;
  AudioSystem& audio = engine.AddSystem<AudioSystem>(std::move(device));
  auto clip = std::make_shared<AudioClip>();
  clip->name = "beep";
  clip->length = 5;
  AudioSource* source = engine.CreateObject("Speaker")->AddComponent<AudioSource>();
  source->SetClip(clip);
  // A looped voice can't run out between Play and the count that follows.
  source->SetLoop(true);
  source->Play();
  EXPECT_EQ(sdl->SoundingVoices(), 1u);
  audio.SetMasterVolume(0.3f);
  source->Stop();
  EXPECT_EQ(sdl->SoundingVoices(), 0u);
}

}  // namespace
}  // namespace tuvari::test
