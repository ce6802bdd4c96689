#pragma once
#include <memory>

namespace tuvari {

class AudioBackend;
class Engine;

// Adds the engine systems every run has, in this fixed order (their stages
// run in it): input, interface events (right after input, so pointer events
// reach the interface in the frame they apply), tweens, physics, audio (on the
// given backend; the recorder when null), screen captures last so a capture
// sees the frame as every other system left it.
void AddStandardSystems(Engine& engine, std::unique_ptr<AudioBackend> audio = nullptr);

}  // namespace tuvari
