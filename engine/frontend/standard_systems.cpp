/*
 * Registers the systems on an engine; the audio backend is moved into AudioSystem, so the caller's
 * pointer is given up, and interface events go in through UiEventSystem's own Install instead of
 * AddSystem.
 */
#include "engine/frontend/standard_systems.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/draw/screen_capture.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_event_system.h"

namespace tuvari {

void AddStandardSystems(Engine& engine, std::unique_ptr<AudioBackend> audio) {
  engine.AddSystem<InputSystem>();
  UiEventSystem::Install(engine);
  engine.AddSystem<TweenSystem>(engine);
  engine.AddSystem<PhysicsSystem>();
  engine.AddSystem<AudioSystem>(std::move(audio));
  engine.AddSystem<ScreenCaptureSystem>(engine);
}

}  // namespace tuvari
