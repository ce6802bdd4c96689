#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

// Opens links in the desktop's browser. In Record mode (the default, used by
// tests and headless runs) links are only remembered.
class SystemBrowser {
 public:
  enum class Mode { Record, Launch };

  static void SetMode(Mode mode);
  static Mode GetMode();
  // Only http, https and mailto links are opened (see Url::IsWebLink and
  // Url::IsMailLink); others give false. Launching runs xdg-open with the link as its one argument, never
  // through a shell; false when no launcher is found or it cannot start.
  static bool OpenUrl(std::string_view url);
  // Links accepted in Record mode, oldest first.
  static const std::vector<std::string>& Recorded();
  static void ClearRecorded();
};

}  // namespace tuvari
