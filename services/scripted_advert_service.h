#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/advert_service.h"

namespace tuvari {

// The advert service of the desktop build and of tests. With autoRespond it
// answers like a working service at the next main-thread turn: initialised,
// loaded, shown and completed. Without it the calls are only recorded and a
// test answers through the last listeners.
class ScriptedAdvertService : public AdvertService {
 public:
  ScriptedAdvertService();
  ~ScriptedAdvertService() override;

  bool supported = true;
  bool autoRespond = true;
  // Every call, in order: "Initialize <gameId> <testMode>", "Load <unit>", "Show <unit>".
  std::vector<std::string> calls;
  AdvertInitializationListener* initializationListener = nullptr;
  AdvertLoadListener* loadListener = nullptr;
  AdvertShowListener* showListener = nullptr;

  bool IsInitialized() const override { return initialized_; }
  bool IsSupported() const override { return supported; }
  void Initialize(const std::string& gameId, bool testMode, AdvertInitializationListener* listener) override;
  void Load(const std::string& adUnitId, AdvertLoadListener* listener) override;
  void Show(const std::string& adUnitId, AdvertShowListener* listener) override;
  void CancelCallbacks(const void* listener) override;

  // Marks the service initialised, as its completion callback would.
  void SetInitialized(bool value) { initialized_ = value; }
  int CountCalls(std::string_view prefix) const;

 private:
  struct Due {
    const void* listener;
    std::function<void()> call;
  };
  void Answer(const void* listener, std::function<void()> call);
  void RunDue();

  bool initialized_ = false;
  std::vector<Due> due_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tuvari
