/*
 * Hands web and mail links to the desktop's xdg-open program, or only stores them while the mode
 * is Record. OpenUrl checks the form of the link before it looks at the mode, so both modes refuse
 * the same links. It then appends to the stored list, or searches PATH and starts the launcher in
 * a process of its own. Mode and list share one function-local static that has no lock.
 */
#include "engine/platform/system_browser.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cerrno>
#include <optional>

#include "engine/platform/log.h"
#include "engine/platform/url.h"

extern char** environ;

namespace tuvari {
namespace {

struct BrowserState {
  SystemBrowser::Mode mode = SystemBrowser::Mode::Record;
  std::vector<std::string> recorded;
};

BrowserState& State() {
  static BrowserState state;
  return state;
}

std::optional<std::string> FindOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  // An unset PATH and an empty one are treated alike: both fall back to the three listed
  // directories.
  std::string_view rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!rest.empty()) {
    size_t colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    // Empty entries are skipped, not read as the current directory: "/a::/b" tries /a and then /b.
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Starts the launcher detached: a short-lived child forks the launcher and
// exits at once, so nothing is left to reap. Only async-signal-safe calls run
// between fork and exec.
bool Launch(const std::string& program, const std::string& url) {
  // Built before the fork, so the new process allocates nothing. The pointers borrow from program
  // and url, which outlive the call.
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild == 0) {
      // A new session detaches the launcher from the controlling terminal.
      setsid();
      int devNull = open("/dev/null", O_RDWR);
      if (devNull >= 0) {
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
      }
      execve(program.c_str(), argv, environ);
      _exit(127);
    }
    // The exit code tells the waiting parent whether the second fork worked.
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal can interrupt the wait, which is then simply repeated.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void SystemBrowser::SetMode(Mode mode) { State().mode = mode; }
SystemBrowser::Mode SystemBrowser::GetMode() { return State().mode; }

bool SystemBrowser::OpenUrl(std::string_view url) {
  // Links may carry referral codes: they are never written to the log.
  if (!Url::IsWebLink(url) && !Url::IsMailLink(url)) {
    Log::Warning("Refused to open a link that is not http, https or mailto.");
    return false;
  }
  if (State().mode == Mode::Record) {
    State().recorded.emplace_back(url);
    return true;
  }
  std::optional<std::string> launcher = FindOnPath("xdg-open");
  if (!launcher) {
    Log::Warning("No browser launcher (xdg-open) was found.");
    return false;
  }
  if (!Launch(*launcher, std::string(url))) {
    Log::Warning("The browser launcher could not be started.");
    return false;
  }
  return true;
}

// This is a reference to the live list, so later OpenUrl and ClearRecorded calls change what the
// caller sees.
const std::vector<std::string>& SystemBrowser::Recorded() { return State().recorded; }
void SystemBrowser::ClearRecorded() { State().recorded.clear(); }

}  // namespace tuvari
