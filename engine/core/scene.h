#pragma once
#include <memory>
#include <string>
#include <vector>

namespace tuvari {

class GameObject;

// A loaded scene: its name, build index and root objects (which it owns).
// The persistent scene holds the objects kept across scene loads.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& GetName() const { return name_; }
  int GetBuildIndex() const { return buildIndex_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  size_t RootCount() const { return roots_.size(); }

 private:
  friend class Engine;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace tuvari
