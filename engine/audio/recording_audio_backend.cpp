/*
 * Logs voice starts, stops, ends and pauses as events stamped with frame, real time and master
 * volume. StartVoice also stores the voice by id, because later calls bring only the id and Record
 * needs its clip and source names. Volume changes update the stored value without adding an event.
 */
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>

#include "engine/core/time.h"

namespace tuvari {

void RecordingAudioBackend::StartVoice(const AudioVoice& voice) {
  voices_[voice.id] = voice;
  volumes_[voice.id] = voice.volume;
  AudioEvent e;
  // A voice handed over by AudioSystem::SetBackend arrives here too and is logged as a new play,
  // even when it starts midway.
  e.kind = voice.oneShot ? AudioEventKind::OneShot : AudioEventKind::Play;
  e.voice = voice.id;
  e.clip = voice.clip ? voice.clip->name : std::string();
  e.source = voice.sourceName;
  e.volume = voice.volume;
  e.masterVolume = master_;
  e.loop = voice.loop;
  e.frame = Time::FrameCount();
  e.realTime = Time::RealTime();
  events_.push_back(std::move(e));
}

void RecordingAudioBackend::Record(AudioEventKind kind, int id) {
  AudioEvent e;
  e.kind = kind;
  e.voice = id;
  if (auto it = voices_.find(id); it != voices_.end()) {
    e.clip = it->second.clip ? it->second.clip->name : std::string();
    e.source = it->second.sourceName;
    e.loop = it->second.loop;
  }
  // This is the volume last set, which may differ from the one the voice started with.
  e.volume = VolumeOf(id);
  e.masterVolume = master_;
  e.frame = Time::FrameCount();
  e.realTime = Time::RealTime();
  events_.push_back(std::move(e));
}

void RecordingAudioBackend::StopVoice(int id, bool finished) {
  // Must come before the erasures, or the event would lose its clip, source and volume.
  Record(finished ? AudioEventKind::End : AudioEventKind::Stop, id);
  voices_.erase(id);
  volumes_.erase(id);
}

void RecordingAudioBackend::PauseVoice(int id, bool paused) {
  Record(paused ? AudioEventKind::Pause : AudioEventKind::Resume, id);
}

// Reads the event log, so Clear resets this list while the stored voices remain.
std::vector<std::string> RecordingAudioBackend::Played() const {
  std::vector<std::string> out;
  for (const AudioEvent& e : events_)
    if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) out.push_back(e.clip);
  return out;
}

int RecordingAudioBackend::CountPlayed(std::string_view clip) const {
  const auto played = Played();
  return static_cast<int>(std::count(played.begin(), played.end(), clip));
}

float RecordingAudioBackend::VolumeOf(int voice) const {
  auto it = volumes_.find(voice);
  return it == volumes_.end() ? 0.0f : it->second;
}

}  // namespace tuvari
