/*
 * Pins how the Json helpers turn values into text and text back into values, with exact strings
 * and limits as expectations. The write tests compare Json::Write with literal text, then pass its
 * output to Json::Parse to show that no digit or sign is lost. The parse tests cover refusal, the
 * repairs made by MendJsonText, and the depth limit with and without cutting. The read tests go
 * through typed getters, which answer a missing or unsuitable member with an empty optional or a
 * null pointer.
 */
#include "engine/platform/json.h"
#include "engine/platform/json_mend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace tuvari {
namespace {

// Members must come out in the order they were added, not sorted: "nested" is given b before a and
// is expected back that way.
TEST(JsonWriteTest, CompactInsertionOrderedText) {
  JsonValue profile = JsonValue::object();
  profile["_SaveVesrion"] = 0;
  // Widening 1.99f to double exposes the value the float really holds, so the text is
  // 1.9900000095367432. 100.0f is whole and is written without a fraction.
  profile["_Feathers"] = static_cast<double>(1.99f);
  profile["_Energy"] = static_cast<double>(100.0f);
  profile["_WalletID"] = "";
  profile["_Streaks"] = {false, true};
  profile["_NextReset"] = "01/01/0001 00:00:00";
  profile["nested"] = {{"b", 1}, {"a", -2.5}};
  EXPECT_EQ(Json::Write(profile),
            "{\"_SaveVesrion\":0,\"_Feathers\":1.9900000095367432,\"_Energy\":100,\"_WalletID\":\"\","
            "\"_Streaks\":[false,true],\"_NextReset\":\"01/01/0001 00:00:00\",\"nested\":{\"b\":1,\"a\":-2.5}}");
}

TEST(JsonWriteTest, NumbersAndTexts) {
  // JSON has no NaN or infinity, so both are written as null. The 64-bit extremes stay exact,
  // which a detour through double would not allow. The byte 0xFF is not valid UTF-8 and becomes
  // U+FFFD, while the valid two-byte sequence passes through unescaped.
  const struct {
    JsonValue value;
    const char* text;
  } cases[] = {
      {JsonValue(12.0), "12"},
      {JsonValue(-0.5), "-0.5"},
      {JsonValue(-0.0), "-0.0"},
      {JsonValue(1e20), "1E+20"},
      {JsonValue(std::numeric_limits<double>::quiet_NaN()), "null"},
      {JsonValue(std::numeric_limits<double>::infinity()), "null"},
      {JsonValue(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {JsonValue(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {JsonValue("q\"b\\n\n\t\x01"), "\"q\\\"b\\\\n\\n\\t\\u0001\""},
      {JsonValue("caf\xC3\xA9"), "\"caf\xC3\xA9\""},
      {JsonValue("bad\xFF"), "\"bad\xEF\xBF\xBD\""},
      {JsonValue(nullptr), "null"},
      {JsonValue::array(), "[]"},
      {JsonValue::object(), "{}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Json::Write(c.value), c.text);
}

TEST(JsonWriteTest, WrittenNumbersReadBackExactly) {
  // 0.1 + 0.2 is 0.30000000000000004; a writer that stopped at 15 digits would give 0.3 and fail
  // the exact comparison.
  for (double value : {0.1 + 0.2, static_cast<double>(1.99f), 1e-300, 123456.789, -7.0}) {
    std::optional<JsonValue> back = Json::Parse(Json::Write(JsonValue(value)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(Json::AsDouble(*back), value);
  }
  EXPECT_EQ(static_cast<float>(*Json::AsDouble(*Json::Parse(Json::Write(JsonValue(static_cast<double>(1.99f)))))),
            1.99f);
  // "-0" would read back as the integer 0.
  const std::optional<double> negativeZero = Json::AsDouble(*Json::Parse(Json::Write(JsonValue(-0.0))));
  ASSERT_TRUE(negativeZero.has_value());
  // Both zeros compare equal to 0, so only signbit tells them apart.
  EXPECT_TRUE(*negativeZero == 0 && std::signbit(*negativeZero));
}

TEST(JsonParseTest, ReportsFailureWithoutThrowing) {
  // Failure is an empty optional, so a caller must test it before dereferencing. Single quotes,
  // trailing commas, comments and text after the document are refused along with broken UTF-8.
  for (const char* text : {"", "{", "[1,]", "{'a':1}", "{\"a\":1} x", "nan", "\"\xFF\"", "// c\n1"}) {
    EXPECT_FALSE(Json::Parse(text).has_value()) << text;
  }
  EXPECT_TRUE(Json::Parse(" {\"a\":[1,2]} ").has_value());
  EXPECT_EQ(Json::Parse("[3]")->at(0), 3);
}

// One number beyond the double range must not cost the whole document: it
// reads as the largest double of its sign and saturates where it is read.
TEST(JsonParseTest, NumbersBeyondTheDoubleRangeSaturate) {
  constexpr double kMax = std::numeric_limits<double>::max();
  // A 1 with 400 zeros is 1e400 written without an exponent, so looking at exponents alone would
  // not find it.
  const std::string manyDigits = "1" + std::string(400, '0');
  // The exponent does not decide by itself: 18e307 is 1.8e308, above the largest double of about
  // 1.797e308, and saturates, while 17e307 is 1.7e308 and is kept. 0.0001e400 is still 1e396.
  // Values too small to hold read as zero; the comparison does not tell the two zeros apart.
  const struct {
    std::string number;
    double value;
  } cases[] = {
      {"1e400", kMax},       {"-1e400", -kMax},      {"1E+309", kMax},         {"18e307", kMax},
      {"0.0001e400", kMax},  {manyDigits, kMax},     {"-" + manyDigits, -kMax}, {"1e99999999999999999999", kMax},
      {"1e308", 1e308},      {"1e-400", 0.0},        {"-1e-400", -0.0},        {"0e999", 0.0},
      {"0.5e-330", 0.0},     {"17e307", 1.7e308},
  };
  for (const auto& c : cases) {
    // "_Energy" follows the number in question, so its 55 shows that the rest of the document
    // survived.
    const std::string text = "{\"_Feathers\":" + c.number + ",\"_Energy\":55}";
    std::optional<JsonValue> json = Json::Parse(text);
    ASSERT_TRUE(json.has_value()) << text;
    EXPECT_EQ(Json::GetDouble(*json, "_Feathers"), c.value) << text;
    EXPECT_EQ(Json::GetInt(*json, "_Energy"), 55) << text;
  }
  std::optional<JsonValue> json = Json::Parse("[1e400,-1e400,\"1e400\"]");
  ASSERT_TRUE(json.has_value());
  // Saturation happens in two steps: 1e400 is read as the largest double, and the narrower getter
  // then clamps that to its own limit.
  EXPECT_EQ(Json::AsFloat((*json)[0]), std::numeric_limits<float>::max());
  EXPECT_EQ(Json::AsInt((*json)[0]), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Json::AsInt((*json)[1]), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Json::AsString((*json)[2]), "1e400") << "a text is no number";
}

TEST(JsonParseTest, LoneSurrogatesBecomeTheReplacementCharacter) {
  const std::string kFffd = "\xEF\xBF\xBD";
  const struct {
    const char* escaped;
    std::string value;
  } cases[] = {
      {"\\ud800", kFffd},
      {"a\\uDBFFb", "a" + kFffd + "b"},
      {"\\udc00", kFffd},
      {"\\ud800\\u0041", kFffd + "A"},
      {"\\ud800\\ud800\\udc00", kFffd + "\xF0\x90\x80\x80"},
      {"\\ud83d\\udc26", "\xF0\x9F\x90\xA6"},
      {"\\udc26\\ud83d", kFffd + kFffd},
      {"\\\\ud800", "\\ud800"},
      {"\\\"\\ud800\\\"", "\"" + kFffd + "\""},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("{\"_WalletID\":\"") + c.escaped + "\",\"_Energy\":55}";
    std::optional<JsonValue> json = Json::Parse(text);
    ASSERT_TRUE(json.has_value()) << text;
    EXPECT_EQ(Json::GetString(*json, "_WalletID"), c.value) << text;
    EXPECT_EQ(Json::GetInt(*json, "_Energy"), 55) << text;
  }
  // Keys are mended like values, so the member is found under the replacement character.
  std::optional<JsonValue> key = Json::Parse("{\"\\ud800\":1}");
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(Json::GetInt(*key, kFffd), 1);
}

// Only those two are mended; text that is no JSON stays refused.
TEST(JsonParseTest, MendingLeavesOtherFaultsToTheParser) {
  // Numbers out of range and lone surrogates stand here beside real grammar faults, such as a
  // leading zero, a missing digit or an unclosed bracket, which mending must not hide.
  for (const char* text : {"{\"a\":1e400", "[1.e400]", "[01e400]", "[+1e400]", "[1e400x]", "[\"\\ud800]",
                           "[\"\\ud80\"]", "[1e400", "{\"a\":\"\\ud800\"", "inf", "[-]"}) {
    EXPECT_FALSE(Json::Parse(text).has_value()) << text;
  }
  // An empty optional means the text needs no change; a proper surrogate pair and an ordinary
  // exponent are no reason to mend.
  EXPECT_FALSE(MendJsonText("{\"a\":[1,2.5e10,-3,\"\\ud83d\\udc26\"]}").has_value()) << "nothing to mend";
  EXPECT_EQ(MendJsonText("[1e400,\"\\ud800\"]"), "[1.7976931348623157e308,\"\\ufffd\"]");
}

TEST(JsonParseTest, RefusesDeepNesting) {
  // nested(3) gives [[[]]].
  auto nested = [](int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
  EXPECT_TRUE(Json::Parse(nested(200)).has_value());
  EXPECT_FALSE(Json::Parse(nested(Json::kMaxDepth + 10)).has_value());
  EXPECT_FALSE(Json::Parse(nested(100000)).has_value());
}

// Beside a member nested far past the limit everything reads as written; the
// member itself keeps its levels up to the limit, then reads as null. Brackets
// in texts, escaped quotes and mended numbers change nothing of that.
TEST(JsonParseTest, CuttingDeepCostsOnlyTheOverDeepMember) {
  // The text in the middle holds brackets and an escaped quote. A scan that counted those
  // brackets, or ended the text at that quote, would lose track of the level.
  const std::string deep = std::string(100000, '[') + "\"]\\\"[\"" + std::string(100000, ']');
  std::optional<JsonValue> value =
      Json::ParseCuttingDeep("{\"a\":\"[[\",\"deep\":" + deep + ",\"b\":[1e400],\"c\":{}}");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(Json::GetString(*value, "a"), "[[");
  EXPECT_EQ(Json::GetArray(*value, "b")->at(0), std::numeric_limits<double>::max());
  EXPECT_TRUE(Json::GetObject(*value, "c"));
  const JsonValue* node = Json::Member(*value, "deep");
  int levels = 0;
  // Steps down through first elements and counts the arrays. The outer object uses up one level,
  // so kMaxDepth - 1 arrays remain and the null stands below them.
  for (; node && node->is_array() && !node->empty(); node = &node->at(0)) ++levels;
  EXPECT_EQ(levels, Json::kMaxDepth - 1);
  EXPECT_TRUE(node && node->is_null());
}

TEST(JsonParseTest, CuttingDeepLeavesTextThatIsNoJsonRefused) {
  // The part that would be cut must be well formed too: unclosed brackets, two values without a
  // comma, braces closing brackets and an unclosed text are all refused.
  const std::string open(100000, '[');
  const std::string close(100000, ']');
  for (const std::string& text : {"{\"a\":" + open + "}", "{\"a\":" + open + "1 2" + close + "}",
                                  "{\"a\":" + open + std::string(100000, '}') + "}",
                                  "{\"a\":" + open + "\"]" + close + "}", "{\"a\":" + open + close + "}x"}) {
    // Prints only the last 20 characters, since the texts run past 100,000.
    EXPECT_FALSE(Json::ParseCuttingDeep(text).has_value()) << text.substr(text.size() - 20);
  }
}

// Absent, null or wrong-typed members read as absent; numbers to int truncate and saturate.
TEST(JsonReadTest, TypeTolerance) {
  JsonValue doc = *Json::Parse(
      R"({"i":12.7,"n":-0.9,"big":1e20,"neg":-1e20,"u":18446744073709551615,"whole":7,"s":"12","b":true,)"
      R"("nul":null,"arr":[1],"obj":{"x":1},"f":1e300,"text":"hi"})");
  // Conversion to int drops the fraction toward zero (12.7 gives 12, -0.9 gives 0) and clamps at
  // the limits. The text "12" is not converted.
  const struct {
    const char* key;
    std::optional<int32_t> asInt;
  } ints[] = {
      {"i", 12}, {"n", 0}, {"big", INT32_MAX}, {"neg", INT32_MIN}, {"u", INT32_MAX}, {"whole", 7},
      {"s", std::nullopt}, {"b", std::nullopt}, {"nul", std::nullopt}, {"arr", std::nullopt}, {"obj", std::nullopt},
      {"missing", std::nullopt},
  };
  for (const auto& c : ints) EXPECT_EQ(Json::GetInt(doc, c.key), c.asInt) << c.key;
  EXPECT_EQ(Json::GetInt64(doc, "big"), INT64_MAX);
  EXPECT_EQ(Json::GetInt64(doc, "neg"), INT64_MIN);
  EXPECT_EQ(Json::GetInt64(doc, "u"), INT64_MAX);
  EXPECT_EQ(Json::GetFloat(doc, "f"), std::numeric_limits<float>::max());
  EXPECT_EQ(Json::GetFloat(doc, "i"), 12.7f);
  EXPECT_EQ(Json::GetDouble(doc, "whole"), 7.0);
  EXPECT_EQ(Json::GetDouble(doc, "s"), std::nullopt);
  EXPECT_EQ(Json::GetBool(doc, "b"), true);
  EXPECT_EQ(Json::GetBool(doc, "whole"), std::nullopt);
  EXPECT_EQ(Json::GetString(doc, "text"), "hi");
  EXPECT_EQ(Json::GetString(doc, "whole"), std::nullopt);
  EXPECT_EQ(Json::GetString(doc, "nul"), std::nullopt);
  EXPECT_NE(Json::GetObject(doc, "obj"), nullptr);
  EXPECT_EQ(Json::GetObject(doc, "arr"), nullptr);
  EXPECT_NE(Json::GetArray(doc, "arr"), nullptr);
  EXPECT_EQ(Json::GetArray(doc, "obj"), nullptr);
  // A null member counts as absent although its key is there.
  EXPECT_EQ(Json::Member(doc, "nul"), nullptr);
  EXPECT_EQ(Json::GetInt(doc["arr"], "x"), std::nullopt);  // not an object
  EXPECT_EQ(Json::GetInt(JsonValue(), "x"), std::nullopt);
}

TEST(JsonReadTest, ToTextOfAnyNode) {
  // A text node comes back bare, without quotes; inside an array or object the quotes stay.
  EXPECT_EQ(Json::ToText(JsonValue("abc")), "abc");
  EXPECT_EQ(Json::ToText(JsonValue(nullptr)), "null");
  EXPECT_EQ(Json::ToText(JsonValue(5)), "5");
  EXPECT_EQ(Json::ToText(*Json::Parse("{\"a\":[1,\"x\"]}")), "{\"a\":[1,\"x\"]}");
}

TEST(JsonReadTest, AnyMemberReadsAsText) {
  const JsonValue doc = *Json::Parse(R"({"id":"7a","n":12345,"f":false,"o":{"k":[1]},"nul":null})");
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"id", "7a"}, {"n", "12345"}, {"f", "false"}, {"o", R"({"k":[1]})"}, {"nul", std::nullopt}, {"gone", std::nullopt},
  };
  // Unlike GetString, GetText also takes numbers, bools and objects and gives their JSON text.
  for (const auto& [key, text] : cases) EXPECT_EQ(Json::GetText(doc, key), text) << key;
  EXPECT_EQ(Json::GetText(doc.at("o").at("k"), "k"), std::nullopt) << "not an object";
}

}  // namespace
}  // namespace tuvari
