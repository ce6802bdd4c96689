/*
 * Reads values out of launch URLs and init data by plain text splitting. The query reader and the
 * fragment reader differ in how they treat '=' and escaped names. The two init-data readers share
 * UserMember, which unescapes the text, cuts out the JSON object and reads one member of it.
 */
#include <stdexcept>
#include <vector>

#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/url.h"
#include "services/vendor.h"

namespace tuvari {
namespace {

// Splits at every separator, keeping empty pieces.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separators) {
  // There is always at least one piece: an empty text gives one empty piece, and "a=" gives "a"
  // and "". The pieces are views into the given text, which must outlive them.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t at = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

// Query strings are form-encoded: "+" is a space.
std::string Unescape(std::string_view text) { return Url::Unescape(text, true); }

std::optional<std::string> UserMember(std::string_view webAppData, std::string_view member) {
  try {
    // ExtractJson returns its own string, so the unescaped temporary may end with this statement.
    const std::optional<std::string> json = Vendor::ExtractJson(Unescape(webAppData));
    if (!json || json->empty()) return std::nullopt;
    const std::optional<JsonValue> user = Json::Parse(*json);
    // Thrown to reach the handler below, so that bad JSON and a JSON value of another kind are
    // logged the same way. Data without braces has already returned without a log line.
    if (!user || !user->is_object()) throw std::runtime_error("the user data is not a JSON object");
    return Json::GetText(*user, member);
  } catch (const std::exception& e) {
    Log::Error(std::string("Failed to decode tgWebAppData: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> Vendor::GetQueryParam(std::string_view key, std::string_view url) {
  // "page?a=1&b=2#c=3" splits into "page", "a=1&b=2" and "c=3", and only the second piece is
  // searched.
  const std::vector<std::string_view> pieces = SplitAt(url, "?#");
  if (pieces.size() < 2) return std::nullopt;
  for (std::string_view pair : SplitAt(pieces[1], "&")) {
    const std::vector<std::string_view> parts = SplitAt(pair, "=");
    // The name is compared as it stands in the URL; only the value is unescaped. "k=a=b" has three
    // parts and is passed over.
    if (parts.size() == 2 && parts[0] == key) return Unescape(parts[1]);
  }
  return std::nullopt;
}

std::optional<std::string> Vendor::GetFragmentParam(std::string_view key, std::string_view url) {
  const size_t hash = url.find('#');
  if (hash == std::string_view::npos || hash + 1 == url.size()) return std::nullopt;
  for (std::string_view pair : SplitAt(url.substr(hash + 1), "&")) {
    // A pair without '=' is a bare value, never a name.
    const size_t equals = pair.find('=');
    if (equals == std::string_view::npos) continue;
    // Splits at the first '=' only, so "k=a=b" gives "a=b" for k; the name is unescaped before the
    // comparison too.
    if (Unescape(pair.substr(0, equals)) == key) return Unescape(pair.substr(equals + 1));
  }
  return std::nullopt;
}

std::optional<std::string> Vendor::ExtractJson(std::string_view decodedData) {
  const size_t first = decodedData.find('{');
  const size_t last = decodedData.rfind('}');
  // Also refuses a '}' that comes before the '{'. In "x{a}y" first is 1 and last is 3, which cuts
  // out the three characters "{a}".
  if (first == std::string_view::npos || last == std::string_view::npos || first >= last) return std::nullopt;
  return std::string(decodedData.substr(first, last - first + 1));
}

std::optional<std::string> Vendor::GetIDFromWebAppData(std::string_view webAppData) {
  return UserMember(webAppData, "id");
}

std::optional<std::string> Vendor::GetUsernameFromWebAppData(std::string_view webAppData) {
  return UserMember(webAppData, "username");
}

}  // namespace tuvari
