#pragma once

namespace tuvari {

class Engine;

// The start-up scene (build index 0). In waking order: App, the service root
// (with the scene loader, the configurations, the after-run controller and
// the rank ladder), the persistent interface with its switchboard, adverts,
// the task queue, the backend, analytics and messenger services (with the
// remote log sink and the hider of the messenger-only objects), the cloud
// transition, and the splash that hands over to "Home". Everything but the
// camera and the splash is kept across scene loads.
void BuildStartupScene(Engine& engine);

}  // namespace tuvari
