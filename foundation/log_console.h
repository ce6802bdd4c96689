#pragma once
#include <string>
#include <thread>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/platform/log.h"

namespace tuvari {

class Text;

// The on-screen log console. Lines logged while no console is shown wait in
// one buffer shared by every console and join the next console shown; a
// shown console appends each line at once and scrolls to the bottom. Only
// lines logged on the thread that created the first console are taken.
class Logs : public Component {
 public:
  Handle<Text> logText;
  std::string logContent;
  static inline std::vector<std::string> logBuffer;

  // The buffering handler of the log notification.
  static void StaticHandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
  // The handler of a shown console.
  void HandleLog(const std::string& logString, const std::string& stackTrace, LogType type);
  // Takes the buffering handler off the log and empties the buffer (tests).
  static void Reset();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void SubscribeBuffer();
  static void UnsubscribeBuffer();
  static bool OnConsoleThread();
  void StopListening();

  static inline int bufferListener_ = -1;
  static inline int shownConsoles_ = 0;
  static inline std::thread::id consoleThread_;
  int listener_ = -1;
};

}  // namespace tuvari
