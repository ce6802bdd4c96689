#include <gtest/gtest.h>

#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "engine/platform/utf.h"

namespace tuvari {
namespace {

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Base64Test, EncodesTheStandardVectors) {
  const struct {
    const char* plain;
    const char* encoded;
  } cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
    std::optional<Bytes> back = Base64::Decode(c.encoded);
    ASSERT_TRUE(back.has_value()) << c.encoded;
    EXPECT_EQ(ToText(*back), c.plain);
  }
}

TEST(Base64Test, RejectsBadInput) {
  for (const char* text : {"Zg", "Zg=", "Zm9v\n", "Zm 9v", "Zm9v====", "=Zm9", "Zg=a", "Z===", "Zh==", "Zm9=",
                           "Zm9v!A==", "Zg==Zg==", "{\"a\":1}", "plain text"}) {
    EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
  }
}

TEST(GZipTest, RoundTripsAndWritesAGZipHeader) {
  std::string text = "{\"_SaveVesrion\":0,\"_Feathers\":12.5}";
  Bytes packed = GZip::Compress(text);
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(packed[0], 0x1f);
  EXPECT_EQ(packed[1], 0x8b);
  EXPECT_EQ(packed[2], 8);  // deflate
  std::optional<Bytes> unpacked = GZip::Decompress(packed);
  ASSERT_TRUE(unpacked.has_value());
  EXPECT_EQ(ToText(*unpacked), text);
  EXPECT_EQ(GZip::Decompress(GZip::Compress(std::string_view())), Bytes());
  std::string large(100000, 'x');
  EXPECT_EQ(ToText(*GZip::Decompress(GZip::Compress(large))), large);
}

TEST(GZipTest, JoinsMembersWrittenBackToBack) {
  Bytes joined = GZip::Compress(std::string_view("abc"));
  Bytes second = GZip::Compress(std::string_view("def"));
  joined.insert(joined.end(), second.begin(), second.end());
  EXPECT_EQ(ToText(*GZip::Decompress(joined)), "abcdef");
}

TEST(GZipTest, RejectsBrokenStreams) {
  Bytes good = GZip::Compress(std::string_view("hello hello hello"));
  Bytes truncated(good.begin(), good.end() - 4);
  Bytes badChecksum = good;
  badChecksum[badChecksum.size() - 6] ^= 0xFF;
  Bytes trailing = good;
  trailing.push_back('x');
  Bytes badMagic = good;
  badMagic[0] = 0;
  for (const Bytes& bad : {Bytes(), ToBytes("not gzip at all"), truncated, badChecksum, trailing, badMagic}) {
    EXPECT_FALSE(GZip::Decompress(bad).has_value());
  }
  std::string large(10000, 'x');
  EXPECT_FALSE(GZip::Decompress(GZip::Compress(large), 1000).has_value());
}

TEST(UtfTest, ConvertsBothWays) {
  std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xA6";  // a, e-acute, euro, bird
  std::u16string wide = Utf::ToUtf16(text);
  EXPECT_EQ(wide, (std::u16string{u'a', 0x00E9, 0x20AC, 0xD83D, 0xDC26}));
  EXPECT_EQ(Utf::ToUtf8(wide), text);
  EXPECT_EQ(Utf::Utf16Length(text), 5u);
  EXPECT_TRUE(Utf::IsValid(text));
}

TEST(UtfTest, ReplacesMalformedSequences) {
  const struct {
    std::string input;
    std::string sanitized;
  } cases[] = {
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xC3", "\xEF\xBF\xBD"},                           // cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},           // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // encoded surrogate
      {"\xE2\x82" "x", "\xEF\xBF\xBD" "x"},               // one mark for the whole broken prefix
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Utf::IsValid(c.input));
    EXPECT_EQ(Utf::Sanitize(c.input), c.sanitized);
    EXPECT_EQ(Utf::ToUtf8(Utf::ToUtf16(c.input)), c.sanitized);
  }
  EXPECT_EQ(Utf::ToUtf8(std::u16string{0xD800, u'a', 0xDC00}), "\xEF\xBF\xBD" "a\xEF\xBF\xBD");
}

TEST(UtfTest, CountsCharactersAndFindsTheLastOne) {
  const std::string text = "a\xC3\xA9\xF0\x9F\x90\xA6";  // a, e-acute, bird
  EXPECT_EQ(Utf::CodePointCount(text), 3u);
  EXPECT_EQ(Utf::LastCodePointStart(text), 3u);
  EXPECT_EQ(Utf::LastCodePointStart("a\xC3\xA9"), 1u);
  EXPECT_EQ(Utf::LastCodePointStart("ab"), 1u);
  EXPECT_EQ(Utf::CodePointCount(""), 0u);
  EXPECT_EQ(Utf::LastCodePointStart(""), 0u);
  EXPECT_EQ(Utf::LastCodePointStart("\x80\x80"), 0u);  // stray continuation bytes go as one
}

}  // namespace
}  // namespace tuvari
