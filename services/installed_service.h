#pragma once
#include <memory>

namespace tuvari {

// The one installed implementation of a platform service interface, made as
// `Default` on first use until another is installed. Use it from the
// interface's .cpp, where `Default` is complete.
template <class Interface, class Default>
class InstalledService {
 public:
  static Interface& Current() {
    std::unique_ptr<Interface>& service = Slot();
    if (!service) service = std::make_unique<Default>();
    return *service;
  }
  // nullptr returns to the default at the next use.
  static void Install(std::unique_ptr<Interface> service) { Slot() = std::move(service); }

 private:
  static std::unique_ptr<Interface>& Slot() {
    static std::unique_ptr<Interface> service;
    return service;
  }
};

}  // namespace tuvari
