/*
 * Turns a string with inline tags into a flat list of runs that each carry their full look, so
 * whoever reads the runs needs no tag state. ParseRichText cuts the input at angle brackets,
 * SplitTag breaks a bracket's content into name, value and attributes, and RunBuilder::Apply
 * changes the current look or adds a sprite or break. Characters go through AddCharacters into
 * RunBuilder::AddText, which stamps them with the look in force. A tag that Apply refuses takes
 * the same way as text. ParsePlainText uses the same builder without the tag steps.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace tuvari {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which UTF-8 bytes become where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // The size check keeps a lone quote character from counting as both opening and closing quote.
  // Only one matching pair is removed.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

bool ParseFloat(std::string_view s, float& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The number must use up the whole view: "12abc" reads 12 but stops early, which counts as a
  // failure.
  return error == std::errc() && end == s.data() + s.size();
}

bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  return error == std::errc() && end == s.data() + s.size();
}

// A tag's length value: "70%", "0.1em", "12px" or a plain number.
struct Length {
  enum class Unit { Plain, Percent, Px, Em };
  float value = 0;
  Unit unit = Unit::Plain;
};

std::optional<Length> ParseLength(std::string_view s) {
  s = Unquote(s);
  Length length;
  const std::string lower = Lower(s);
  // The suffix is matched on the lower-case copy but cut from the original, which works because
  // Lower keeps the length. "0.1EM" gives the number 0.1 and the unit Em.
  std::string_view number = s;
  if (lower.ends_with("%")) {
    length.unit = Length::Unit::Percent;
    number.remove_suffix(1);
  } else if (lower.ends_with("em")) {
    length.unit = Length::Unit::Em;
    number.remove_suffix(2);
  } else if (lower.ends_with("px")) {
    length.unit = Length::Unit::Px;
    number.remove_suffix(2);
  }
  if (!ParseFloat(Trim(number), length.value)) return std::nullopt;
  return length;
}

// One tag: "<name=value key=value ...>" or "</name>".
struct Tag {
  bool closing = false;
  std::string name;
  std::string value;
  std::vector<std::pair<std::string, std::string>> attributes;

  std::string Attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
      if (k == key) return v;
    return {};
  }
};

// Splits at spaces outside quotes.
std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> tokens;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    // One step past the end reads as a space, which flushes the last token.
    const char c = i < s.size() ? s[i] : ' ';
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      if (i > start) tokens.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return tokens;
}

std::optional<Tag> SplitTag(std::string_view content) {
  Tag tag;
  content = Trim(content);
  if (!content.empty() && content.front() == '/') {
    tag.closing = true;
    content.remove_prefix(1);
  }
  std::vector<std::string_view> tokens = Tokens(content);
  if (tokens.empty()) return std::nullopt;
  for (size_t i = 0; i < tokens.size(); ++i) {
    // The first '=' separates key and value. Without one, find gives npos, so substr takes the
    // whole token as the key and the value stays empty: "sprite index=3" becomes the name "sprite"
    // and the attribute index with "3".
    const size_t eq = tokens[i].find('=');
    std::string key = Lower(Trim(tokens[i].substr(0, eq)));
    std::string value = eq == std::string_view::npos ? std::string() : std::string(Unquote(tokens[i].substr(eq + 1)));
    if (i == 0) {
      tag.name = std::move(key);
      tag.value = std::move(value);
    } else {
      tag.attributes.emplace_back(std::move(key), std::move(value));
    }
  }
  return tag;
}

struct Style {
  float size = 0;
  float verticalOffset = 0;
  std::optional<Color> color;
  int bold = 0;
  int italic = 0;
};

// Builds the run list; consecutive characters of one look share a run.
class RunBuilder {
 public:
  explicit RunBuilder(float baseSize) : base_(baseSize) {
    // The bottom entry of each stack is the text's own look. Pop never removes it, so Styled can
    // call back() without checking.
    sizes_.push_back(baseSize);
    offsets_.push_back(0);
    colors_.push_back(std::nullopt);
  }

  void AddText(std::string_view chars) {
    if (chars.empty()) return;
    TextRun run = Styled(TextRun::Kind::Text);
    // Merging looks only at the last run, so a break or sprite in between starts a new one.
    // "a<b></b>b" gives a single run "ab".
    if (!runs_.empty() && SameLook(runs_.back(), run)) {
      runs_.back().text.append(chars);
      return;
    }
    run.text = std::string(chars);
    runs_.push_back(std::move(run));
  }
  void AddBreak() { runs_.push_back(Styled(TextRun::Kind::LineBreak)); }

  // True when the tag was understood (and applied).
  bool Apply(const Tag& tag) {
    // A closing "</br>" or "</sprite>" matches nothing below and returns false, so the caller
    // keeps it as text.
    if (tag.name == "br" && !tag.closing) {
      AddBreak();
      return true;
    }
    if (tag.name == "sprite" && !tag.closing) return AddSprite(tag);
    if (tag.name == "size") return tag.closing ? Pop(sizes_) : PushSize(tag.value);
    if (tag.name == "voffset") return tag.closing ? Pop(offsets_) : PushOffset(tag.value);
    if (tag.name == "color") return tag.closing ? Pop(colors_) : PushColor(tag.value);
    if (tag.name == "b") return Count(bold_, tag.closing);
    if (tag.name == "i") return Count(italic_, tag.closing);
    return false;
  }

  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  TextRun Styled(TextRun::Kind kind) const {
    TextRun run;
    run.kind = kind;
    run.fontSize = sizes_.back();
    run.verticalOffset = offsets_.back();
    run.color = colors_.back();
    run.bold = bold_ > 0;
    run.italic = italic_ > 0;
    return run;
  }
  static bool SameLook(const TextRun& a, const TextRun& b) {
    return a.kind == TextRun::Kind::Text && a.fontSize == b.fontSize && a.verticalOffset == b.verticalOffset &&
           a.color == b.color && a.bold == b.bold && a.italic == b.italic;
  }
  bool AddSprite(const Tag& tag) {
    TextRun run = Styled(TextRun::Kind::Sprite);
    std::string indexText = tag.Attribute("index");
    // The index attribute wins over the tag's value. A value that is no number, as in
    // <sprite="icons" name="x">, is passed over, and the name attribute must then identify the
    // sprite.
    if (indexText.empty() && ParseInt(tag.value, run.spriteIndex)) indexText = tag.value;
    if (!indexText.empty() && !ParseInt(indexText, run.spriteIndex)) return false;
    run.spriteName = tag.Attribute("name");
    if (indexText.empty() && run.spriteName.empty()) return false;
    runs_.push_back(std::move(run));
    return true;
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;  // an unmatched closing tag is dropped
  }
  // Percent and em are relative to the text's own font size; px and plain numbers are absolute.
  float Resolve(const Length& length) const {
    // With a base size of 40, "50%" gives 20 and "0.1em" gives 4. A nested <size=50%> gives 20
    // again, not 10, because base_ and not the current size is the reference.
    if (length.unit == Length::Unit::Percent) return base_ * length.value / 100;
    if (length.unit == Length::Unit::Em) return base_ * length.value;
    return length.value;
  }
  bool PushSize(const std::string& value) {
    auto length = ParseLength(value);
    if (!length) return false;
    sizes_.push_back(Resolve(*length));
    return true;
  }
  bool PushOffset(const std::string& value) {
    auto length = ParseLength(value);
    if (!length) return false;
    offsets_.push_back(Resolve(*length));
    return true;
  }
  bool PushColor(const std::string& value) {
    auto color = ParseColor(value);
    if (!color) return false;
    colors_.push_back(color);
    return true;
  }
  // Nested tags count up, so in "<b><b>x</b>y</b>" the y is still bold. The depth never drops
  // below zero, so a stray closing tag cannot cancel a later opening one.
  static bool Count(int& depth, bool closing) {
    if (!closing) ++depth;
    else if (depth > 0) --depth;
    return true;
  }

  float base_;
  std::vector<float> sizes_;
  std::vector<float> offsets_;
  std::vector<std::optional<Color>> colors_;
  int bold_ = 0;
  int italic_ = 0;
  std::vector<TextRun> runs_;
};

// Adds characters, turning "\n" into line breaks and dropping "\r".
void AddCharacters(RunBuilder& builder, std::string_view chars) {
  size_t start = 0;
  // The loop runs one step past the end to flush the last piece. "a\r\nb" yields "a", a break and
  // "b"; the empty piece between "\r" and "\n" is ignored by AddText.
  for (size_t i = 0; i <= chars.size(); ++i) {
    if (i < chars.size() && chars[i] != '\n' && chars[i] != '\r') continue;
    builder.AddText(chars.substr(start, i - start));
    if (i < chars.size() && chars[i] == '\n') builder.AddBreak();
    start = i + 1;
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
  const bool shortForm = hex.size() == 3 || hex.size() == 4;
  if (!shortForm && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  const size_t digits = shortForm ? 1 : 2;
  float channels[4] = {1, 1, 1, 1};
  for (size_t c = 0; c * digits < hex.size(); ++c) {
    int value = 0;
    for (size_t d = 0; d < digits; ++d) {
      const int digit = HexDigit(hex[c * digits + d]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // Multiplying by 17 repeats the digit: 8 becomes 136, the same as "88", and F becomes 255.
    if (shortForm) value *= 17;
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
  value = Unquote(value);
  if (!value.empty() && value.front() == '#') return ParseHexColor(value.substr(1));
  static const std::pair<const char*, Color> kNames[] = {
      {"black", {0, 0, 0, 1}},      {"white", {1, 1, 1, 1}},          {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},      {"blue", {0, 0, 1, 1}},           {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.5f, 0, 1}},  {"purple", {0.63f, 0.125f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  const std::string lower = Lower(value);
  for (const auto& [name, color] : kNames)
    if (lower == name) return color;
  return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view raw, float fontSize) {
  RunBuilder builder(fontSize);
  size_t i = 0;
  while (i < raw.size()) {
    const size_t open = raw.find('<', i);
    // Without another '<', or without a '>' after it, the rest holds no complete tag and is added
    // as text after the loop.
    if (open == std::string_view::npos) break;
    const size_t close = raw.find('>', open + 1);
    if (close == std::string_view::npos) break;
    // A second '<' before the '>' means this one is plain text.
    const size_t nested = raw.find('<', open + 1);
    // For "a<b<i>x" this adds "a<b" and goes on at "<i>". When no further '<' exists, nested is
    // npos, which is never below close.
    if (nested < close) {
      AddCharacters(builder, raw.substr(i, nested - i));
      i = nested;
      continue;
    }
    AddCharacters(builder, raw.substr(i, open - i));
    const std::string_view whole = raw.substr(open, close - open + 1);
    auto tag = SplitTag(raw.substr(open + 1, close - open - 1));
    // A refused tag is added with its brackets in the look in force, so it can merge with the text
    // before it.
    if (!tag || !builder.Apply(*tag)) AddCharacters(builder, whole);
    i = close + 1;
  }
  // When a tag ends the string, i equals raw.size(); the tail is then empty and adds nothing.
  AddCharacters(builder, raw.substr(std::min(i, raw.size())));
  return builder.Take();
}

std::vector<TextRun> ParsePlainText(std::string_view raw, float fontSize) {
  RunBuilder builder(fontSize);
  AddCharacters(builder, raw);
  return builder.Take();
}

std::string VisibleText(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& run : runs) {
    if (run.kind == TextRun::Kind::Text) out += run.text;
    else if (run.kind == TextRun::Kind::LineBreak) out += '\n';
  }
  return out;
}

}  // namespace tuvari
