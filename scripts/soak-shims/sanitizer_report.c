/* Preloaded into the game by scripts/soak-selftest.sh: the game runs as usual
   but its output carries a sanitizer's report line, as a sanitized build
   would print on a memory fault it survives to report. */
#include <stdio.h>
#include <unistd.h>

__attribute__((constructor)) static void ReportFault(void) {
  fprintf(stderr, "==%d==ERROR: AddressSanitizer: heap-use-after-free (soak self-test)\n", (int)getpid());
}
