#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace tuvari {

// What an advert service reports; the log lines print the names.
enum class AdvertInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdvertLoadError { InitializeFailed, InternalError, InvalidArgument, NoFill, Timeout, Unknown };
enum class AdvertShowError {
  NotInitialized, NotReady, VideoPlayerError, InvalidArgument, NoConnection, AlreadyShowing, InternalError, Timeout,
  Unknown,
};
enum class AdvertShowCompletionState { Skipped, Completed, Unknown };

std::string_view NameOf(AdvertInitializationError value);
std::string_view NameOf(AdvertLoadError value);
std::string_view NameOf(AdvertShowError value);
std::string_view NameOf(AdvertShowCompletionState value);

// The three callback interfaces of an advert service, delivered on the main thread.
class AdvertInitializationListener {
 public:
  virtual ~AdvertInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdvertInitializationError error, const std::string& message) = 0;
};

class AdvertLoadListener {
 public:
  virtual ~AdvertLoadListener() = default;
  virtual void OnAdLoaded(const std::string& adUnitId) = 0;
  virtual void OnAdFailedToLoad(const std::string& adUnitId, AdvertLoadError error, const std::string& message) = 0;
};

class AdvertShowListener {
 public:
  virtual ~AdvertShowListener() = default;
  virtual void OnShowFailure(const std::string& adUnitId, AdvertShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& adUnitId) = 0;
  virtual void OnShowClick(const std::string& adUnitId) = 0;
  virtual void OnShowComplete(const std::string& adUnitId, AdvertShowCompletionState state) = 0;
};

// An interstitial advert service. Listeners must stay alive until their
// callbacks have run or the service is replaced.
class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual bool IsInitialized() const = 0;
  virtual bool IsSupported() const = 0;
  virtual void Initialize(const std::string& gameId, bool testMode, AdvertInitializationListener* listener) = 0;
  virtual void Load(const std::string& adUnitId, AdvertLoadListener* listener) = 0;
  virtual void Show(const std::string& adUnitId, AdvertShowListener* listener) = 0;
  // Drops every callback still due to this listener (it is going away).
  virtual void CancelCallbacks(const void* listener) = 0;

  // The service the game uses; a stand-in until another is installed.
  static AdvertService& Current();
  static void Install(std::unique_ptr<AdvertService> service);
};

}  // namespace tuvari
