/*
 * Checks Vendor's string readers with tables of inputs and expected results: two take a parameter
 * from a URL, one cuts JSON out of text, and two read the user from init data. The first three
 * tests compare return values alone. The last also reads the log, which it clears before each
 * case. EXPECT checks let a loop go on after a failure, so each one prints its input or case name.
 */
#include <gtest/gtest.h>

#include "backend_test_support.h"
#include "services/vendor.h"

namespace tuvari {
namespace {

using Text = std::optional<std::string>;

struct ParamCase {
  const char* key;
  const char* url;
  // nullopt means the key was not found; `a=` is found and gives an empty string instead.
  Text expected;
};

TEST(VendorParsersTest, GetQueryParamReadsTheFirstQueryPieceOnly) {
  const ParamCase cases[] = {
      {"b", "https://x.test/app?a=1&b=two%20words", "two words"},
      {"q", "https://x.test/app?q=a+b", "a b"},
      {"a", "https://x.test/app", std::nullopt},
      {"a", "https://x.test/app?a=1=2&a=3", "3"},  // a pair with two '=' is skipped
      {"a", "https://x.test/app?a=1=2", std::nullopt},
      {"c", "https://x.test/app?a=1#c=3", std::nullopt},  // only up to the next '?' or '#'
      {"a", "https://x.test/app#a=5?b=6", "5"},
      {"b", "https://x.test/app#a=5?b=6", std::nullopt},
      {"a", "https://x.test/app?a=", ""},
      {"a", "https://x.test/app?", std::nullopt},
      {"A", "https://x.test/app?a=1", std::nullopt},
      {"a", "https://x.test/app?b=2&a=first&a=second", "first"},
  };
  for (const ParamCase& c : cases) EXPECT_EQ(Vendor::GetQueryParam(c.key, c.url), c.expected) << c.key << " in " << c.url;
}

// The value is decoded once, so `%257B` becomes `%7B` and the result is still percent-encoded, the
// form the init data readers take. Only the first '=' splits a pair: `a=x=y` gives `x=y`, where
// GetQueryParam skips such a pair.
TEST(VendorParsersTest, GetFragmentParamReadsTheFragmentAsAQuery) {
  const ParamCase cases[] = {
      {"tgWebAppData", "https://x.test/#tgWebAppData=user%3D%257B%2522id%2522%253A7%257D&tgWebAppVersion=7",
       "user=%7B%22id%22%3A7%7D"},
      {"tgWebAppVersion", "https://x.test/#tgWebAppData=u&tgWebAppVersion=7", "7"},
      {"a", "https://x.test/", std::nullopt},
      {"a", "https://x.test/#", std::nullopt},
      {"b", "https://x.test/?b=1#a=2", std::nullopt},
      {"a", "https://x.test/?b=1#a=2", "2"},
      {"a", "https://x.test/#a&a=3", "3"},  // a bare value has no name
      {"a", "https://x.test/#a=x=y", "x=y"},
  };
  for (const ParamCase& c : cases)
    EXPECT_EQ(Vendor::GetFragmentParam(c.key, c.url), c.expected) << c.key << " in " << c.url;
}

// Braces are neither balanced nor checked, so `a{b}c{d}e` gives `{b}c{d}`, which is not JSON.
TEST(VendorParsersTest, ExtractJsonTakesFirstOpeningToLastClosingBrace) {
  const std::pair<const char*, Text> cases[] = {
      {R"(user={"id":1}&hash=x)", R"({"id":1})"},
      {"a{b}c{d}e", "{b}c{d}"},
      {"}abc{", std::nullopt},
      {"no braces", std::nullopt},
      {"{", std::nullopt},
      {"", std::nullopt},
      {"{}", "{}"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Vendor::ExtractJson(text), expected) << text;
}

TEST(VendorParsersTest, InitDataReadersFindTheUserAndNeverLogIt) {
  struct InitCase {
    const char* name;
    std::string initData;
    Text id;
    Text username;
    // True only for text in braces that does not parse, here `{id:"secret-name"}` with its
    // unquoted key. Missing JSON and a null id are silent.
    bool logsError;
  };
  const InitCase cases[] = {
      {"development identity", Settings::Defaults().devMessengerInitData, "1000000001", "tuvari_dev", false},
      {"string id", "user=%7B%22id%22%3A%2255%22%2C%22username%22%3A%22bird%22%7D&hash=h", "55", "bird", false},
      {"no id", "user=%7B%22username%22%3A%22only%22%7D", std::nullopt, "only", false},
      {"no json", "auth_date=0&hash=h", std::nullopt, std::nullopt, false},
      {"broken json", "user=%7Bid%3A%22secret-name%22%7D", std::nullopt, std::nullopt, true},
      {"null id", "user=%7B%22id%22%3Anull%7D", std::nullopt, std::nullopt, false},
  };
  for (const InitCase& c : cases) {
    // Without this, the error from "broken json" would still be there for "null id", which expects
    // none.
    Log::ClearHistory();
    EXPECT_EQ(Vendor::GetIDFromWebAppData(c.initData), c.id) << c.name;
    EXPECT_EQ(Vendor::GetUsernameFromWebAppData(c.initData), c.username) << c.name;
    EXPECT_EQ(testing::LoggedStarting(LogType::Error, "Failed to decode tgWebAppData: "), c.logsError) << c.name;
    EXPECT_TRUE(testing::LogNeverShows("secret-name")) << c.name;
  }
}

}  // namespace
}  // namespace tuvari
