#pragma once
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "foundation/singleton_component.h"
#include "meta/news_data.h"
#include "meta/news_item.h"

namespace tuvari {

// The news list: built once from the remote news text (App::News), newest
// post first, one row per active post. An empty or unreadable text builds
// nothing and leaves the list to be built by a later Load.
class NewsController : public SingletonComponent<NewsController> {
 public:
  ObjectTemplate newsItemPrefab;  // its root carries a NewsItem
  Handle<GameObject> contentParent;
  std::vector<Handle<NewsItem>> newsItems;
  bool loaded = false;
  std::function<void()> OnLoaded;  // after every build attempt
  int version = 0;

  // Builds the list unless it is built already.
  void Load();
  int GetVersion() const { return version; }
  // One row for an active post; inactive ones are skipped.
  void AddNewsItem(const NewsData& post);

 private:
  void LoadNewsItemsFromJson();
};

}  // namespace tuvari
