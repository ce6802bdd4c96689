#pragma once

namespace tuvari {

class Engine;

// "Home" (build index 1): the world behind the home screen (camera and sky).
// The home screen itself is the persistent interface of the start-up scene;
// it brings the demo flight (round controller, pipes, ground, bird) each time
// it is shown.
void BuildHomeScene(Engine& engine);

}  // namespace tuvari
