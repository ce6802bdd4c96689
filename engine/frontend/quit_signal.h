#pragma once

namespace tuvari {

// SIGINT and SIGTERM ask the run to end cleanly (the game saves at quit).
void InstallQuitSignalHandlers();
bool QuitSignalReceived();

}  // namespace tuvari
