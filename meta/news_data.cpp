/*
 * Reads the news JSON into plain structs and orders them by date. Parsing is lenient about members
 * but not about the root, and an unreadable date costs a post its place in the order, not its
 * place in the list.
 */
#include "meta/news_data.h"

#include <algorithm>

#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

NewsData ReadPost(const JsonValue& node) {
  NewsData post;
  post.title = Json::GetString(node, "title").value_or("");
  post.description = Json::GetString(node, "description").value_or("");
  post.active = Json::GetBool(node, "active").value_or(false);
  post.date = Json::GetString(node, "date").value_or("");
  post.subTitle = Json::GetString(node, "subTitle").value_or("");
  return post;
}

}  // namespace

std::optional<NewsList> NewsList::Parse(std::string_view json) {
  std::optional<JsonValue> document = Json::Parse(json);
  if (!document || !document->is_object()) return std::nullopt;
  NewsList list;
  list.version = Json::GetFloat(*document, "version").value_or(0);
  if (const JsonValue* posts = Json::GetArray(*document, "newsItems"))
    for (const JsonValue& node : *posts) list.newsItems.push_back(ReadPost(node));
  return list;
}

std::optional<DateTime> NewsList::DateOf(const NewsData& post) { return DateTime::ParseExact(post.date, kDateFormat); }

void NewsList::SortNewestFirst(std::vector<NewsData>& posts) {
  struct Dated {
    std::optional<DateTime> date;
    NewsData post;
  };
  std::vector<Dated> dated;
  dated.reserve(posts.size());
  for (NewsData& post : posts) {
    // Each date is read once, before its post is moved away, which spares the comparison below
    // from parsing text.
    std::optional<DateTime> date = DateOf(post);
    if (!date && post.active) Log::Warning("News post with an unreadable date is listed last: " + post.title);
    dated.push_back({date, std::move(post)});
  }
  std::stable_sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) {
    // Posts dated 1 May, undated and 3 May come out as 3 May, 1 May, undated.
    if (a.date && b.date) return *a.date > *b.date;
    // Two undated posts compare as equal, and the stable sort then leaves them as they came.
    return a.date.has_value() && !b.date.has_value();
  });
  posts.clear();
  for (Dated& entry : dated) posts.push_back(std::move(entry.post));
}

}  // namespace tuvari
