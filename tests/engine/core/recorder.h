#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tuvari::test {

// Appends "<object>.<hook>" to a shared journal for every life-cycle hook.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { journal_->push_back(GetName() + "." + hook); }
  std::vector<std::string>* journal_;
};

// The journal entries that start with a given prefix, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& e : journal)
    if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(e);
  return out;
}

}  // namespace tuvari::test
