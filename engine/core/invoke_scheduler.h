#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace tuvari {

class Engine;
class Component;

// Named delayed calls on game time (a component's Invoke and InvokeRepeating).
// They keep running while the host is disabled or inactive and are dropped
// once the host is destroyed.
class InvokeScheduler {
 public:
  explicit InvokeScheduler(Engine& engine) : engine_(engine) {}

  // rateSeconds <= 0 means once.
  void Add(Component& host, std::string name, float delaySeconds, float rateSeconds, std::function<void()> call);
  void Cancel(const Component& host, std::string_view name);
  void CancelAll(const Component& host);
  bool IsInvoking(const Component& host, std::string_view name) const;
  bool IsInvoking(const Component& host) const;

  // The frame's delayed-call stage: runs every call that is due.
  void RunStage();
  size_t Count() const;

 private:
  struct Entry {
    Handle<Component> host;
    const Component* hostKey = nullptr;
    std::string name;
    double due = 0;
    float rate = 0;
    std::function<void()> call;
    bool cancelled = false;
  };
  bool Live(const Entry& e) const { return !e.cancelled && static_cast<bool>(e.host); }

  Engine& engine_;
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace tuvari
