/*
 * Records a quit signal in a flag that the run loop polls between frames.
 */
#include "engine/frontend/quit_signal.h"

#include <csignal>

namespace tuvari {
namespace {
// A volatile sig_atomic_t is a type a signal handler may write.
volatile std::sig_atomic_t quitSignal = 0;
extern "C" void OnQuitSignal(int) { quitSignal = 1; }
}  // namespace

void InstallQuitSignalHandlers() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  std::signal(SIGHUP, OnQuitSignal);
  std::signal(SIGXFSZ, SIG_IGN);
}

bool QuitSignalReceived() { return quitSignal != 0; }

}  // namespace tuvari
