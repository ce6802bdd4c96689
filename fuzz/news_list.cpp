// The remote "news" list as the news page builds it: parsed, then sorted
// newest first, posts whose date does not read last in their order.
#include "fuzz/support/fuzz_support.h"
#include "meta/news_data.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::optional<NewsList> list = NewsList::Parse(fuzz::Text(data, size));
  if (!list) return 0;
  const size_t count = list->newsItems.size();
  NewsList::SortNewestFirst(list->newsItems);
  if (list->newsItems.size() != count) fuzz::Fail("sorting changed the number of posts");
  bool undatedSeen = false;
  std::optional<DateTime> previous;
  for (const NewsData& post : list->newsItems) {
    const std::optional<DateTime> date = NewsList::DateOf(post);
    if (!date) {
      undatedSeen = true;
      continue;
    }
    if (undatedSeen) fuzz::Fail("a dated post after an undated one", post.date);
    if (previous && *date > *previous) fuzz::Fail("posts not newest first", post.date);
    previous = date;
  }
  return 0;
}
