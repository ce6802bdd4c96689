#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

// One task of the operators' earn list (the remote value "earn"). An absent
// or null member keeps its default.
struct EarnData {
  static constexpr const char* kFeathers = "feathers";
  static constexpr const char* kVideoIcon = "yt";

  int int_id = 0;  // marks the reward as in flight
  std::string title;
  std::string url;  // opened by the row's click
  std::string id;   // stored in the profile once done
  int reward_amount = 0;
  bool active = false;
  std::string icon;
  std::string reward;

  // Paid in feathers; any other kind is shown with the gem sprite and not paid.
  bool PaysFeathers() const { return reward == kFeathers; }
  bool UsesVideoIcon() const { return icon == kVideoIcon; }
  // A task the page can offer: it has an id to be stored under, a web link
  // to open and a reward that is not negative.
  bool IsWellFormed() const;
  // Active, well formed and not among the ids done.
  bool IsOpen(const std::vector<std::string>& done) const;
};

// The earn list: {"earnItems": [task, ...]} in display order.
struct EarnDataList {
  std::vector<EarnData> earnItems;

  // Throws std::runtime_error for a text that is not a JSON object, an
  // "earnItems" that is not an array, an entry that is not an object, and a
  // member of the wrong kind (texts take text or numbers, whole numbers take
  // 32-bit integers, "active" takes true/false or a whole number).
  static EarnDataList Parse(std::string_view text);
};

}  // namespace tuvari
