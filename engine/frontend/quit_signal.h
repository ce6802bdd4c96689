#pragma once

namespace tuvari {

// SIGINT, SIGTERM and SIGHUP ask the run to end cleanly (the game saves at
// quit). SIGXFSZ is ignored, so a write beyond a file-size limit (ulimit -f)
// fails with EFBIG and is reported, instead of killing the game mid-save.
void InstallQuitSignalHandlers();
bool QuitSignalReceived();

}  // namespace tuvari
