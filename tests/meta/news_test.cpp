/*
 * Tests the news from JSON text to laid-out rows. The list tests cover parsing and sorting without
 * an engine; the page tests put text into App::News, call Load on the controller and inspect the
 * rows it builds from a template. Loading works while the page is hidden, and showing the page is
 * a separate step that records the version as read. The text has to be in place before Load, and a
 * list that has loaded is not built again until its flag is cleared.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/ui/linear_layout_group.h"
#include "meta/meta_hooks.h"
#include "meta/news_controller.h"
#include "meta/news_data.h"
#include "meta/news_item.h"
#include "meta/news_manager.h"
#include "services/service_hooks.h"
#include "tests/meta/screen_fixture.h"

namespace tuvari::test {
namespace {

// Joins the text without escaping, so titles and dates must not contain quotes or backslashes. The
// subtitle and the body are derived from the title, which lets a test recognise them.
std::string Post(const std::string& title, const std::string& date, bool active = true) {
  return R"({"title":")" + title + R"(","subTitle":"sub )" + title + R"(","description":"body )" + title +
         R"(","date":")" + date + R"(","active":)" + (active ? "true" : "false") + "}";
}

// The version is pasted in without quotes and so reaches the parser as a JSON number, which allows
// forms such as "3.9" or "1e20".
std::string NewsJson(const std::vector<std::string>& posts, const std::string& version = "3") {
  std::string items;
  for (const std::string& p : posts) items += (items.empty() ? "" : ",") + p;
  return R"({"version":)" + version + R"(,"newsItems":[)" + items + "]}";
}

std::vector<std::string> Titles(const std::vector<NewsData>& posts) {
  std::vector<std::string> out;
  for (const NewsData& p : posts) out.push_back(p.title);
  return out;
}

TEST(NewsListTest, ReadsTheListAndDefaultsWhatIsMissingOrMistyped) {
  struct Case {
    const char* name;
    const char* json;
    float version;
    size_t posts;
  };
  // A missing or mistyped member falls back to its default without spoiling the rest: the version
  // "7" given as text reads as 0. Array entries that are not objects still count as posts, so 5,
  // null and an object make three.
  const Case cases[] = {
      {"full", R"({"version":3.9,"newsItems":[{"title":"a","active":true}]})", 3.9f, 1},
      {"no version", R"({"newsItems":[{}]})", 0, 1},
      {"no posts", R"({"version":2})", 2, 0},
      {"version as text", R"({"version":"7","newsItems":[]})", 0, 0},
      {"posts as object", R"({"version":1,"newsItems":{"title":"a"}})", 1, 0},
      {"posts of other types", R"({"newsItems":[5,null,{"title":3,"active":"yes"}]})", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<NewsList> list = NewsList::Parse(c.json);
    ASSERT_TRUE(list);
    EXPECT_FLOAT_EQ(list->version, c.version);
    EXPECT_EQ(list->newsItems.size(), c.posts);
    // Starts at 1 because the first post of the full case does carry values. In the last case this
    // covers the null entry and the one whose title is a number and whose active flag is text.
    for (size_t i = 1; i < list->newsItems.size(); ++i) {
      EXPECT_FALSE(list->newsItems[i].active) << "unread members keep the defaults";
      EXPECT_EQ(list->newsItems[i].title, "");
    }
  }
  const NewsData full = NewsList::Parse(NewsJson({Post("T", "02 April, 2024")}))->newsItems.at(0);
  EXPECT_EQ(full.title, "T");
  EXPECT_EQ(full.subTitle, "sub T");
  EXPECT_EQ(full.description, "body T");
  EXPECT_EQ(full.date, "02 April, 2024");
  EXPECT_TRUE(full.active);
}

TEST(NewsListTest, TextThatIsNoJsonObjectReadsAsNothing) {
  // The array, the number and the quoted string are valid JSON, yet they are refused like broken
  // text because the top level must be an object.
  for (const char* text : {"{\"version\":3,", "not json", "[1,2]", "42", "\"news\"", ""})
    EXPECT_FALSE(NewsList::Parse(text)) << text;
}

// Dates have to be compared as dates, since by text "31 December, 2023" would come before the
// posts of 2024. The two posts of 01 March keep their input order, so the sort must be stable, and
// "soon" goes to the end because it cannot be read as a date.
TEST(NewsListTest, SortsNewestFirstWithUnreadableDatesLast) {
  std::vector<NewsData> posts = NewsList::Parse(NewsJson({
                                                    Post("march", "01 March, 2024"),
                                                    Post("someday", "soon"),
                                                    Post("january", "15 January, 2024"),
                                                    Post("april", "02 April, 2024"),
                                                    Post("march again", "01 March, 2024"),
                                                    Post("last year", "31 December, 2023"),
                                                }))
                                    ->newsItems;
  NewsList::SortNewestFirst(posts);
  EXPECT_EQ(Titles(posts), (std::vector<std::string>{"april", "march", "march again", "january", "last year", "someday"}));
}

// A news page (hidden) with its list, a row template whose body box is 400 high.
class NewsTest : public ScreenTest {
 protected:
  void SetUp() override {
    engine.Build([&] {
      BuildBase();
      page = &CreateUiObject(engine, "NewsPage", canvas);
      page->SetActive(false);
      page->AddComponent<NewsManager>();
      news = page->AddComponent<NewsController>();
      GameObject& list = CreateUiObject(engine, "NewsList", page);
      list.GetComponent<RectTransform>()->SetSizeDelta({1000, 1800});
      auto* layout = list.AddComponent<VerticalLayoutGroup>();
      // Two rows of 750 leave 300 of the list's 1800 free. Forced expansion is off so that this
      // space is not shared out between the rows, which would change the distance measured below.
      layout->childForceExpandHeight = false;
      layout->childForceExpandWidth = false;
      news->contentParent = &list;
      // The template is a name and a function that fills a new row, so the rows a test sees are
      // put together by BuildRow.
      news->newsItemPrefab = {"NewsItem", [this](GameObject& row) { BuildRow(row); }};
    });
  }
  void BuildRow(GameObject& row) {
    auto* item = row.AddComponent<NewsItem>();
    item->mainBox = row.GetOrAddComponent<RectTransform>();
    GameObject& box = CreateUiObject(engine, "NewsBox", &row);
    item->newsBox = box.GetComponent<RectTransform>();
    GameObject& body = CreateUiObject(engine, "Body", &box);
    body.GetComponent<RectTransform>()->SetSizeDelta({900, 400});
    item->textBox = body.GetComponent<RectTransform>();
    item->bodyText = body.AddComponent<Text>();
    item->titleText = &Label("Title", &box);
    item->subtitleText = &Label("Subtitle", &box);
    item->dateText = &Label("Date", &box);
    // The template ends up inactive, so the controller has to switch on the rows it lists; a test
    // below checks that.
    row.SetActive(false);
  }
  void ShowPage() {
    page->SetActive(true);
    // Row heights and list positions depend on each other, so a few frames pass before a test
    // measures them.
    engine.StepFrames(3);
  }
  std::vector<std::string> RowTitles() {
    std::vector<std::string> out;
    for (const auto& row : news->newsItems) out.push_back(row->titleText->GetText());
    return out;
  }

  GameObject* page = nullptr;
  NewsController* news = nullptr;
};

TEST_F(NewsTest, AnEmptyTextBuildsNothingAndLeavesTheListToALaterLoad) {
  int loadedCalls = 0;
  news->OnLoaded = [&] { ++loadedCalls; };
  // App::News has not been set yet. The callback still has to fire, so that whoever waits for the
  // news is released, while the loaded flag stays false and keeps the way open for the second Load
  // below.
  news->Load();
  EXPECT_TRUE(news->newsItems.empty());
  EXPECT_EQ(news->GetVersion(), 0);
  EXPECT_FALSE(news->loaded);
  EXPECT_EQ(loadedCalls, 1);
  // Starts from -1 so that the 0 written on showing the page can be told from a value that was
  // never touched.
  App::m_PlayerProfile->_NewsRead = -1;
  ShowPage();
  EXPECT_EQ(App::m_PlayerProfile->_NewsRead, 0);

  App::News = NewsJson({Post("late", "01 May, 2024")}, "4");
  news->Load();
  EXPECT_EQ(RowTitles(), (std::vector<std::string>{"late"}));
  EXPECT_EQ(loadedCalls, 2);
}

TEST_F(NewsTest, ActivePostsAreListedNewestFirstOnce) {
  // The inactive post has the latest date, so it would head the list if it were not filtered out.
  App::News = NewsJson({Post("march", "01 March, 2024"), Post("hidden", "09 May, 2024", false),
                        Post("january", "15 January, 2024"), Post("april", "02 April, 2024")},
                       "3.9");
  news->Load();
  // The repeated call must not add rows; the child count of three at the end would otherwise be
  // six.
  news->Load();
  EXPECT_TRUE(news->loaded);
  EXPECT_EQ(news->GetVersion(), 3);
  EXPECT_EQ(RowTitles(), (std::vector<std::string>{"april", "march", "january"}));
  const NewsItem& first = *news->newsItems.front();
  EXPECT_EQ(first.subtitleText->GetText(), "sub april");
  EXPECT_EQ(first.bodyText->GetText(), "body april");
  EXPECT_EQ(first.dateText->GetText(), "02 April, 2024") << "the date is shown as written";
  EXPECT_TRUE(first.GetGameObject().ActiveSelf());
  EXPECT_EQ(news->contentParent->Children().size(), 3u);
}

TEST_F(NewsTest, AMalformedTextIsReportedAndBuildsNothing) {
  int loadedCalls = 0;
  news->OnLoaded = [&] { ++loadedCalls; };
  // The version stands before the cut, but nothing is taken from a text that fails to parse, so
  // GetVersion stays at 0 and not 2.
  App::News = R"({"version":2,"newsItems":[{"title":"cut off")";
  news->Load();
  EXPECT_TRUE(Logged("News list is not a JSON object"));
  EXPECT_TRUE(news->newsItems.empty());
  EXPECT_FALSE(news->loaded);
  EXPECT_EQ(news->GetVersion(), 0);
  EXPECT_EQ(loadedCalls, 1);
}

// Fractions are cut towards zero, so 3.9 gives 3 and -2.5 gives -2. Values beyond int are held at
// its limits, since converting such a float directly is undefined in C++.
TEST_F(NewsTest, VersionsAreTruncatedAndSaturated) {
  struct Case {
    const char* version;
    int expected;
  };
  for (Case c : {Case{"3.9", 3}, {"-2.5", -2}, {"1e20", INT_MAX}, {"-1e20", INT_MIN}}) {
    // Load does nothing once the list counts as loaded, so the flag is cleared for each case.
    news->loaded = false;
    App::News = NewsJson({}, c.version);
    news->Load();
    EXPECT_EQ(news->GetVersion(), c.expected) << c.version;
  }
}

TEST_F(NewsTest, ShowingThePageMarksTheVersionRead) {
  App::News = NewsJson({Post("a", "01 March, 2024")}, "7");
  news->Load();
  ShowPage();
  EXPECT_EQ(App::m_PlayerProfile->_NewsRead, 7);
}

TEST_F(NewsTest, RowsSizeTheirBoxesToTheBodyAndTheListFollows) {
  App::News = NewsJson({Post("new", "02 April, 2024"), Post("old", "01 March, 2024")});
  news->Load();
  ShowPage();
  // The body is 400 high; the news box adds 250 to it and the row another 100, giving 650 and 750.
  for (const auto& row : news->newsItems) {
    EXPECT_FLOAT_EQ(row->newsBox->GetSize().y, 650);
    EXPECT_FLOAT_EQ(row->mainBox->GetSize().y, 750);
  }
  // Rows run downwards, so the first has the larger y and the difference is the height of one row.
  const float first = news->newsItems[0]->mainBox->GetAnchoredPosition().y;
  const float second = news->newsItems[1]->mainBox->GetAnchoredPosition().y;
  EXPECT_FLOAT_EQ(first - second, 750) << "the list lays out the grown rows";
}

// Load is not called here; the service layer's hook has to find the controller, even though its
// page is still hidden.
TEST_F(NewsTest, TheRemoteConfigurationHandOffBuildsTheList) {
  MetaHooks::Install();
  App::News = NewsJson({Post("hooked", "01 March, 2024")});
  ServiceHooks::LoadNews();
  EXPECT_EQ(RowTitles(), (std::vector<std::string>{"hooked"}));
  MetaHooks::Reset();
}

}  // namespace
}  // namespace tuvari::test
