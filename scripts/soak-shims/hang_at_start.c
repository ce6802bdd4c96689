/* Preloaded into the game by scripts/soak-selftest.sh: the game hangs before
   it starts, as one stuck reading its files would. */
#include <unistd.h>

__attribute__((constructor)) static void HangForEver(void) {
  for (;;) pause();
}
