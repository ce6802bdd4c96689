#pragma once

namespace tuvari {

class Engine;

// "Home" (build index 1): the world behind the home screen (camera, sky,
// ground) and the round controller of the home demo flight. The home screen
// itself is the persistent interface of the start-up scene.
void BuildHomeScene(Engine& engine);

}  // namespace tuvari
