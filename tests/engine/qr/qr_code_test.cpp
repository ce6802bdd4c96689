/*
 * Tests QrCode::Encode in two ways. Short texts are decoded again by a small reader that knows the
 * version-1 layout, and longer ones are compared module by module with libqrencode's output. The
 * reader first takes level and mask from the format bits, then walks the data modules, removes the
 * mask and parses the byte segment. Finder patterns and the size limits are checked separately.
 */
#include "engine/qr/qr_code.h"

#include <gtest/gtest.h>
#include <qrencode.h>

#include <string>
#include <vector>

namespace tuvari::test {
namespace {

// Reads a version-1 code back: the format bits (checked against their BCH
// code), the mask, and the 8-bit data of its one block.
class Version1Reader {
 public:
  explicit Version1Reader(const QrCode& code) : code_(code) {}

  // The level's two format bits (L 1, M 0, Q 3, H 2); -1 when the BCH check fails.
  int FormatLevel() {
    ReadFormat();
    return formatValid_ ? level_ : -1;
  }

  // Parses mode, length, bytes and terminator from the front of the bit stream; the error
  // correction bits behind them are left unread. ReadFormat has to come first because DataBits
  // unmasks with mask_. The 8-bit length field is right for versions 1 to 9, and the single block
  // means that no codewords need de-interleaving.
  std::string Text() {
    ReadFormat();
    const std::vector<int> bits = DataBits();
    size_t at = 0;
    // Takes n bits, highest first, and moves on, so the order of the calls is the order of the
    // fields. Running past the end throws through at() instead of reading stray memory.
    auto take = [&](int n) {
      int v = 0;
      for (int i = 0; i < n; ++i) v = (v << 1) | bits.at(at++);
      return v;
    };
    EXPECT_EQ(take(4), 0b0100) << "8-bit mode";
    const int count = take(8);
    std::string text;
    for (int i = 0; i < count; ++i) text.push_back(static_cast<char>(take(8)));
    EXPECT_EQ(take(4), 0) << "terminator";
    return text;
  }

 private:
  int Size() const { return code_.Size(); }
  bool Dark(int x, int y) const { return code_.IsDark(x, y); }

  // Leaves 441 - 233 = 208 modules for data and error correction, the 26 codewords of version 1.
  // Larger versions also have alignment patterns, which this test doesn't know.
  bool IsFunction(int x, int y) const {
    const int n = Size();
    if (x < 9 && y < 9) return true;           // top-left finder and format
    if (x >= n - 8 && y < 9) return true;      // top-right finder and format
    if (x < 9 && y >= n - 8) return true;      // bottom-left finder, format, dark module
    return x == 6 || y == 6;                   // timing lines
  }

  // Reads the copy of the 15 format bits around the top-left finder, bit 0 first, stepping over
  // the timing lines at row 6 and column 6. After the fixed XOR pattern is removed, the upper five
  // bits are level and mask and the lower ten their BCH remainder. Example: raw 0x77C4 becomes
  // 0x23D6, so data is 8, which means level 1 and mask 0; the division loop yields 0x3D6, equal to
  // the low ten bits, so the format is valid.
  void ReadFormat() {
    int bits = 0;
    auto put = [&](int i, bool dark) { bits |= (dark ? 1 : 0) << i; };
    for (int i = 0; i <= 5; ++i) put(i, Dark(8, i));
    put(6, Dark(8, 7));
    put(7, Dark(8, 8));
    put(8, Dark(7, 8));
    for (int i = 9; i < 15; ++i) put(i, Dark(14 - i, 8));
    bits ^= 0x5412;
    const int data = bits >> 10;
    int rem = data;
    for (int i = 0; i < 10; ++i) rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    formatValid_ = ((data << 10) | (rem & 0x3FF)) == bits;
    level_ = data >> 3;
    mask_ = data & 7;
  }

  // True where the mask inverts a module, with x as the column and y as the row. Mask 4 relies on
  // integer division: at x 7, y 2 it sums 2 + 1 = 3, which is odd, so the module stays as it is.
  bool MaskAt(int x, int y) const {
    switch (mask_) {
      case 0: return (x + y) % 2 == 0;
      case 1: return y % 2 == 0;
      case 2: return x % 3 == 0;
      case 3: return (x + y) % 3 == 0;
      case 4: return (x / 3 + y / 2) % 2 == 0;
      case 5: return x * y % 2 + x * y % 3 == 0;
      case 6: return (x * y % 2 + x * y % 3) % 2 == 0;
      default: return ((x + y) % 2 + x * y % 3) % 2 == 0;
    }
  }

  // The unmasked data modules in placement order: two-column strips from
  // the right, zigzagging up and down, the vertical timing column skipped.
  std::vector<int> DataBits() const {
    std::vector<int> bits;
    const int n = Size();
    for (int right = n - 1; right >= 1; right -= 2) {
      // Column 6 is skipped by shifting the strip, so for size 21 the right-hand columns run 20,
      // 18, ... 8, 5, 3, 1.
      if (right == 6) right = 5;
      // Strips alternate, starting upward: 20 + 1 = 21 has bit 1 clear, 18 + 1 = 19 has it set.
      // The shift from 6 to 5 keeps the alternation going.
      const bool upward = ((right + 1) & 2) == 0;
      for (int vert = 0; vert < n; ++vert) {
        const int y = upward ? n - 1 - vert : vert;
        for (int j = 0; j < 2; ++j) {
          const int x = right - j;
          if (!IsFunction(x, y)) bits.push_back(Dark(x, y) != MaskAt(x, y) ? 1 : 0);
        }
      }
    }
    return bits;
  }

  // Not owned; the code must outlive the reader.
  const QrCode& code_;
  bool formatValid_ = false;
  int level_ = -1;
  int mask_ = 0;
};

TEST(QrCodeTest, AShortTextReadsBackAtEveryLevel) {
  struct Case {
    QrErrorCorrection level;
    std::string text;
    int formatBits;
  };
  const Case cases[] = {
      {QrErrorCorrection::Low, "t.me/tuvari_bird", 1},
      {QrErrorCorrection::Medium, "Tuvari Bird", 0},
      {QrErrorCorrection::Quartile, "flap!", 3},
      {QrErrorCorrection::High, "egg", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto code = QrCode::Encode(c.text, c.level);
    ASSERT_TRUE(code.has_value());
    // Asserted rather than expected, because the reader's fixed layout means nothing for another
    // version.
    ASSERT_EQ(code->Version(), 1);
    ASSERT_EQ(code->Size(), 21);
    Version1Reader reader(*code);
    EXPECT_EQ(reader.FormatLevel(), c.formatBits);
    EXPECT_EQ(reader.Text(), c.text);
  }
}

TEST(QrCodeTest, FinderPatternsSitInThreeCorners) {
  const auto code = QrCode::Encode("corners");
  ASSERT_TRUE(code.has_value());
  const int n = code->Size();
  const int origins[][2] = {{0, 0}, {n - 7, 0}, {0, n - 7}};
  for (const auto& o : origins) {
    for (int i = 0; i < 7; ++i) {
      EXPECT_TRUE(code->IsDark(o[0] + i, o[1]));          // outer ring, top
      EXPECT_TRUE(code->IsDark(o[0] + i, o[1] + 6));      // outer ring, bottom
      // i % 5 keeps the column within 1 to 5, inside the dark ring; i = 5 and 6 merely repeat
      // columns 1 and 2.
      EXPECT_FALSE(code->IsDark(o[0] + 1 + i % 5, o[1] + 1));  // light ring
    }
    EXPECT_TRUE(code->IsDark(o[0] + 3, o[1] + 3));  // centre block
  }
}

TEST(QrCodeTest, LongerTextsMatchTheLibrarysVersionAndModules) {
  for (size_t length : {20u, 100u, 500u, 2000u}) {
    const std::string text(length, 'q');
    SCOPED_TRACE(length);
    const auto code = QrCode::Encode(text, QrErrorCorrection::Medium);
    ASSERT_TRUE(code.has_value());
    // Version 0 lets the library choose the smallest that fits. The modules can agree only if both
    // encoders also settle on the same mask.
    QRcode* reference = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(code->Version(), reference->version);
    EXPECT_EQ(code->Size(), reference->width);
    EXPECT_EQ(code->Size(), 17 + 4 * code->Version());
    int differing = 0;
    for (int y = 0; y < code->Size(); ++y)
      for (int x = 0; x < code->Size(); ++x)
        differing += code->IsDark(x, y) != ((reference->data[y * reference->width + x] & 1) != 0);
    EXPECT_EQ(differing, 0);
    QRcode_free(reference);
  }
}

TEST(QrCodeTest, BytesAreKeptAsGivenIncludingUtf8AndNul) {
  // The explicit length keeps the bytes after the NUL: a, NUL, b and the two bytes of the accented
  // letter make 5.
  const std::string text("a\0b\xC3\xA9", 5);
  const auto code = QrCode::Encode(text);
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(Version1Reader(*code).Text(), text);
}

TEST(QrCodeTest, EmptyOrOversizedTextGivesNoCode) {
  EXPECT_FALSE(QrCode::Encode("").has_value());
  // 2953 bytes is the most that version 40 holds at level Low; the stronger level High holds far
  // fewer.
  EXPECT_FALSE(QrCode::Encode(std::string(2954, 'x')).has_value());
  EXPECT_TRUE(QrCode::Encode(std::string(2953, 'x'), QrErrorCorrection::Low).has_value());
  EXPECT_FALSE(QrCode::Encode(std::string(2953, 'x'), QrErrorCorrection::High).has_value());
}

}  // namespace
}  // namespace tuvari::test
