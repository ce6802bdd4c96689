/*
 * Goes straight to the engine's scenes, without SceneLoader's cover or callback.
 */
#include "foundation/random_test.h"

#include "engine/core/engine.h"

namespace tuvari {

void RandomTest::Awake() { GetEngine().Scenes().LoadScene(1); }

}  // namespace tuvari
