/*
 * Turns numbers into short labels and edits text for display, comparison and links. The
 * FormatScore overloads widen their argument to double and differ only in the pattern table they
 * give Compact, which picks the scale and appends the suffix. Text functions that accept an absent
 * value settle that case first, so the code after the check can read the text freely. SendEmail
 * builds its link from MyEscapeURL, which in turn relies on ReplaceAll.
 */
#include "foundation/extension_methods.h"

#include <array>
#include <cctype>

#include "engine/platform/culture_info.h"
#include "engine/platform/number_text.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/url.h"

namespace tuvari::ExtensionMethods {

namespace {

// Number patterns below 1000 and for K, M, B, T.
struct CompactPatterns {
  // Applied to the value as it is, without division or suffix.
  const char* belowThousand;
  // Indexed by the same step as the divisors and kSuffixes, so the three must keep the same order.
  std::array<const char*, 4> scaled;
};

constexpr CompactPatterns kScore{"N0", {"0.##", "0.###", "0.###", "0.###"}};
constexpr CompactPatterns kDecimal{"N2", {"0.##", "0.##", "0.##", "0.##"}};
constexpr CompactPatterns kThreeDecimal{"N3", {"0.###", "0.###", "0.###", "0.###"}};
constexpr std::array<const char*, 4> kSuffixes{"K", "M", "B", "T"};

// Strict comparisons in double precision; NaN fails each and lands in T.
std::string Compact(double value, const CompactPatterns& patterns) {
  const NumberFormatInfo& info = CultureInfo::Current().numberFormat;
  // Negative values of any size take this branch too: -5000 is formatted undivided and without a
  // suffix.
  if (value < 1e3) return NumberText::Format(value, patterns.belowThousand, info);
  constexpr std::array<double, 3> kLimits{1e6, 1e9, 1e12};
  constexpr std::array<double, 4> kDivisors{1e3, 1e6, 1e9, 1e12};
  // The step comes from the value before rounding. 1,234,567 fails the 1e6 limit and passes 1e9,
  // so step is 1: it is divided by 1e6 to 1.234567 and gets M.
  size_t step = 0;
  while (step < kLimits.size() && !(value < kLimits[step])) ++step;
  // The suffix follows whatever the number became (NaN too).
  return NumberText::Format(value / kDivisors[step], patterns.scaled[step], info) + kSuffixes[step];
}

bool IsTrimmed(char c) { return c == '"' || c == '\'' || c == ' '; }

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Empty text counts as blank because the loop finds nothing to reject. A false result therefore
// promises a present text with at least one character.
bool IsBlank(std::optional<std::string_view> text) {
  if (!text) return true;
  for (char c : *text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::string FormatScore(double value) { return Compact(value, kScore); }
std::string FormatScore(int32_t value) { return Compact(static_cast<double>(value), kScore); }
std::string FormatScore(float value) { return Compact(static_cast<double>(value), kScore); }
// A large value saturates at 2,147,483,647 and so never gets past the B suffix.
std::string FormatScoreWholeNumber(float value) { return Compact(static_cast<double>(TruncateToInt32(value)), kScore); }
std::string FormatScoreDecimal(double value) { return Compact(value, kDecimal); }
std::string FormatScoreDecimal(int32_t value) { return Compact(static_cast<double>(value), kDecimal); }
std::string FormatScoreDecimal(float value) { return Compact(static_cast<double>(value), kDecimal); }
std::string FormatScoreThreeDecimal(double value) { return Compact(value, kThreeDecimal); }
std::string FormatScoreThreeDecimal(int32_t value) { return Compact(static_cast<double>(value), kThreeDecimal); }
std::string FormatScoreThreeDecimal(float value) { return Compact(static_cast<double>(value), kThreeDecimal); }

bool IsNullString(std::optional<std::string_view> text) {
  // Only text that is empty before trimming counts; a text of nothing but quotes trims to empty
  // and then fails the length test.
  if (!text || text->empty()) return true;
  std::string_view t = *text;
  while (!t.empty() && IsTrimmed(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsTrimmed(t.back())) t.remove_suffix(1);
  constexpr std::string_view kNull = "null";
  if (t.size() != kNull.size()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(t[i])) != kNull[i]) return false;
  return true;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop below would never end.
  if (from.empty()) return;
  // Searching resumes after the inserted text, so replacing "a" with "aa" ends as well.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string SpaceBeforeCapitals(std::string_view name) {
  std::string out;
  // Enough for the worst case, a space before every character.
  out.reserve(name.size() * 2);
  for (size_t i = 0; i < name.size(); ++i) {
    // Runs of capitals are split too: "HTMLPage" becomes "H T M L Page".
    if (i > 0 && IsUpper(name[i])) out.push_back(' ');
    out.push_back(name[i]);
  }
  return out;
}

std::string AddSpacesToSentence(std::optional<std::string_view> text, bool preserveAcronyms) {
  if (IsBlank(text)) return "";
  const std::string_view t = *text;
  std::string out;
  out.reserve(t.size() * 2);
  // The blank check above guarantees that a first character exists. It is copied as it is, so the
  // loop can always look back at i - 1.
  out.push_back(t[0]);
  for (size_t i = 1; i < t.size(); ++i) {
    if (IsUpper(t[i])) {
      const bool startsWord = t[i - 1] != ' ' && !IsUpper(t[i - 1]);
      // The next character only has to be a non-capital, so a digit counts: "AB1" becomes "A B1".
      // A capital at the very end has no next character and stays with its run.
      const bool endsAcronym = preserveAcronyms && IsUpper(t[i - 1]) && i + 1 < t.size() && !IsUpper(t[i + 1]);
      if (startsWord || endsAcronym) out.push_back(' ');
    }
    out.push_back(t[i]);
  }
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  // The cast matters for bytes above 127: a negative char passed to toupper is undefined
  // behaviour.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string ChangeSpaceToUnderscoreAndLower(std::optional<std::string_view> text, bool /*preserveAcronyms*/) {
  if (IsBlank(text)) return "";
  std::string out(*text);
  // Only the space character becomes an underscore; tabs and line breaks stay.
  for (char& c : out) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool ContainsAlphabet(std::string_view text) {
  for (char c : text)
    if ((c >= 'a' && c <= 'z') || IsUpper(c)) return true;
  return false;
}

// Spaces go to "+" first and every "+" to "%20"; a literal "+" is "%2B" already.
std::string MyEscapeURL(std::string_view text) {
  std::string escaped = Url::Escape(text, true);
  ReplaceAll(escaped, "+", "%20");
  return escaped;
}

void SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  // The address is escaped too, so a "?" or "&" in it cannot add fields to the link.
  std::string address = MyEscapeURL(email);
  // Restores only the separators: a literal "%40" in the address has already become "%2540" and
  // does not match.
  ReplaceAll(address, "%40", "@");
  SystemBrowser::OpenUrl("mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body));
}

}  // namespace tuvari::ExtensionMethods
