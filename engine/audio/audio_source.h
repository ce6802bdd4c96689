#pragma once
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace tuvari {

// Plays clips at its object: one clip at a time (Play, Stop, Pause, loop) and
// any number of one-shots over it. Sounding stops when the source is disabled,
// its object deactivated, or it is destroyed. Time runs unscaled.
class AudioSource : public Component {
 public:
  const AudioClipRef& GetClip() const { return clip_; }
  void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }
  // By library name; an unknown name clears the clip.
  void SetClipByName(std::string_view libraryName);

  // 0..1; applies at once to what is sounding.
  float GetVolume() const { return volume_; }
  void SetVolume(float volume);
  bool GetMute() const { return mute_; }
  void SetMute(bool mute);
  bool GetLoop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Play the clip each time the source is enabled (true by default).
  bool GetPlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Plays the clip from its start (restarting it when it already plays).
  // Nothing without a clip; a warning when the source is not active and enabled.
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // The clip once more over whatever sounds, at volume x volumeScale.
  void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);
  // The clip (not a one-shot) is sounding and not paused.
  bool IsPlaying() const;
  // Seconds into the clip; 0 when it does not play.
  float GetTime() const;
  void SetTime(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CanSound(const char* action) const;
  AudioClipRef clip_;
  float volume_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnAwake_ = true;
  int voice_ = 0;  // the clip's voice in the audio system, 0 when none
};

}  // namespace tuvari
