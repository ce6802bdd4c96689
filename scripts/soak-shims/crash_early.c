/* Preloaded into the game by scripts/soak-selftest.sh: the process dies of a
   segmentation fault 0.3 s after it starts, as a crashing game would. */
#include <pthread.h>
#include <time.h>

static void* CrashLater(void* unused) {
  (void)unused;
  struct timespec wait = {0, 300 * 1000 * 1000};
  nanosleep(&wait, 0);
  *(volatile int*)0 = 1;
  return 0;
}

__attribute__((constructor)) static void StartCrashTimer(void) {
  pthread_t thread;
  if (pthread_create(&thread, 0, CrashLater, 0) == 0) pthread_detach(thread);
}
