/* Preloaded into the game by scripts/soak-selftest.sh: no save ever lands.
   With SOAK_RENAME=fail every rename fails with an I/O error; with
   SOAK_RENAME=lose it reports success but throws the new file away, a save
   lost without a word. */
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int rename(const char* from, const char* to) {
  (void)to;
  const char* mode = getenv("SOAK_RENAME");
  if (mode && strcmp(mode, "lose") == 0) {
    unlink(from);
    return 0;
  }
  errno = EIO;
  return -1;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  (void)fromDir;
  (void)toDir;
  return rename(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  (void)flags;
  return renameat(fromDir, from, toDir, to);
}
