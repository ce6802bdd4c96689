#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tuvari {

enum class CrashLevel { Debug, Info, Warning, Error, Fatal };

// The crash and error reporter: takes one message with a level. On the
// desktop no reporting service stands behind it; reports are kept in memory
// and handed to a sink when one is installed.
class CrashReporter {
 public:
  struct Report {
    std::string message;
    CrashLevel level = CrashLevel::Error;
  };
  using Sink = std::function<void(const Report&)>;

  static void Send(std::string message, CrashLevel level);
  static const std::vector<Report>& Reports();
  static void SetSink(Sink sink);
  // Forgets the reports and the sink (tests).
  static void Reset();
};

}  // namespace tuvari
