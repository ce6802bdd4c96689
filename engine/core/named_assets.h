#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

// A table of named assets (sprites, sounds): generated placeholders, each
// replaced by a registered real asset of the same name. A name always gives
// the same shared asset until it is registered again.
template <class T>
class NamedAssets {
 public:
  using Ref = std::shared_ptr<const T>;

  // Assets are keyed by their `name` field.
  explicit NamedAssets(const std::vector<T>& placeholders) {
    for (const T& asset : placeholders) placeholders_.emplace(asset.name, std::make_shared<const T>(asset));
  }

  // The registered asset, else the placeholder; null for an unknown name.
  Ref Get(std::string_view name) const {
    if (Ref real = Lookup(registered_, name)) return real;
    return Lookup(placeholders_, name);
  }
  void Register(T asset) {
    std::string name = asset.name;
    registered_[std::move(name)] = std::make_shared<const T>(std::move(asset));
  }
  void ResetToPlaceholders() { registered_.clear(); }
  // Every known name, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, asset] : placeholders_) names.push_back(name);
    for (const auto& [name, asset] : registered_)
      if (!placeholders_.count(name)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  using Table = std::map<std::string, Ref, std::less<>>;
  static Ref Lookup(const Table& table, std::string_view name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
  }
  Table placeholders_;
  Table registered_;
};

}  // namespace tuvari
