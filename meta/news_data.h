#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"

namespace tuvari {

// One post of the remote news list.
struct NewsData {
  std::string title;
  std::string description;  // the body
  bool active = false;      // inactive posts are not listed
  std::string date;         // "dd MMMM, yyyy", shown as written
  std::string subTitle;
};

// The remote news list: {"version": 3, "newsItems": [{...}, ...]}. Missing
// members, and members of another type, read as 0, false or empty.
struct NewsList {
  static constexpr const char* kDateFormat = "dd MMMM, yyyy";

  float version = 0;
  std::vector<NewsData> newsItems;

  // Nothing when the text is no JSON object.
  static std::optional<NewsList> Parse(std::string_view json);
  // A post's date (culture-invariant); nothing when it does not match the form.
  static std::optional<DateTime> DateOf(const NewsData& post);
  // Newest first; posts whose date does not read keep their order after the dated ones.
  static void SortNewestFirst(std::vector<NewsData>& posts);
};

}  // namespace tuvari
