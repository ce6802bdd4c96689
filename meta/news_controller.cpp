/*
 * Turns the news text into rows by parsing, sorting and instantiating them in that order. OnLoaded
 * runs after each attempt, built or not, so listeners have to look at the loaded flag or the
 * version to tell which it was.
 */
#include "meta/news_controller.h"

#include <climits>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "player/app.h"

namespace tuvari {
namespace {

// Truncation toward zero, saturating instead of overflowing.
int TruncateToInt(float value) {
  if (std::isnan(value)) return 0;
  // INT_MAX becomes 2147483648 as a float, so this test has to be >= to catch the first value the
  // cast below cannot hold.
  if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

void NewsController::Load() {
  if (loaded) return;
  LoadNewsItemsFromJson();
}

void NewsController::LoadNewsItemsFromJson() {
  std::optional<NewsList> list;
  if (!App::News.empty()) {
    list = NewsList::Parse(App::News);
    if (!list) Log::Error("News list is not a JSON object; no news shown");
  }
  if (!list) {
    version = 0;
  } else {
    // A valid object without posts counts as built too.
    loaded = true;
    version = TruncateToInt(list->version);
    NewsList::SortNewestFirst(list->newsItems);
    for (const NewsData& post : list->newsItems) AddNewsItem(post);
  }
  if (OnLoaded) OnLoaded();
}

void NewsController::AddNewsItem(const NewsData& post) {
  if (!post.active || !newsItemPrefab) return;
  GameObject* row = GetEngine().Instantiate(newsItemPrefab, contentParent.Get());
  auto* item = row ? row->GetComponent<NewsItem>() : nullptr;
  if (!item) return;
  item->SetContent(post.title, post.subTitle, post.date, post.description);
  newsItems.push_back(item);
}

}  // namespace tuvari
