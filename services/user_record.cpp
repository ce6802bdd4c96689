/*
 * Turns the server's user object into a User record and builds the JSON bodies of the requests.
 * Reading is tolerant: a missing member or one of an unexpected shape falls back to a default
 * instead of failing the whole record. The writers stamp the current time themselves, except for
 * events, which carry their own timestamp.
 */
#include "services/user_record.h"

#include <cctype>

#include "engine/platform/date_time.h"

namespace tuvari {
namespace {

// Cuts from the first to the last character that is not in the set. For the five characters "ab"
// with both quotes and a trailing blank, first is 1 and the last match is 2, so 2 - 1 + 1 = 2
// characters remain: ab. A text made up of trimmed characters alone gives an empty view. The
// result points into the caller's text.
std::string_view TrimOf(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// The fallback replaces a missing member only; a member holding JSON null comes back as the text
// "null".
std::string TextOr(const JsonValue& object, std::string_view key, std::string fallback = {}) {
  return UserRecord::MemberText(object, key).value_or(std::move(fallback));
}

int IntOr0(const JsonValue& object, std::string_view key) { return Json::GetInt(object, key).value_or(0); }

JsonValue TextOrNull(const std::optional<std::string>& text) { return text ? JsonValue(*text) : JsonValue(); }

std::vector<ApiManagerRecords::ReferredUser> ReadReferredUsers(const JsonValue& user) {
  std::vector<ApiManagerRecords::ReferredUser> list;
  const JsonValue* array = Json::GetArray(user, "referred_users");
  if (!array) return list;
  for (const JsonValue& element : *array)
    list.push_back({TextOr(element, "unique_id"), TextOr(element, "tg_handle")});
  return list;
}

}  // namespace

std::optional<std::string> UserRecord::MemberText(const JsonValue& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  const auto found = object.find(std::string(key));
  if (found == object.end()) return std::nullopt;
  return Json::ToText(*found);
}

UserRecord::User UserRecord::Read(const JsonValue& user) {
  User record;
  record.uuid = TextOr(user, "uuid");
  record.wid = TextOr(user, "wid");
  if (const JsonValue* currency = Json::GetObject(user, "currency"))
    record.currency = {IntOr0(*currency, "gems"), IntOr0(*currency, "feathers")};
  // Kept optional, unlike the texts above, so that a missing referrer stays distinct from an empty
  // one.
  record.vendor_referrer = MemberText(user, "vendor_referrer");
  record.player_referral = MemberText(user, "player_referral");
  record.referred_users = ReadReferredUsers(user);
  if (const JsonValue* telegram = Json::GetObject(user, "telegram"))
    record.telegram = {TextOr(*telegram, "handle"), TextOr(*telegram, "id")};
  // The compact text of whatever "meta" holds; a missing member reads as JSON null.
  const auto meta = user.is_object() ? user.find("meta") : user.end();
  // The object test is repeated first so that the iterators are compared only after a find on an
  // object.
  record.meta.data = user.is_object() && meta != user.end() ? Json::Write(*meta) : "null";
  record.referral_link = TextOr(user, "referral_link");
  record.last_device_id = TextOr(user, "last_active_device_id");
  record.iap_enabled = Json::GetBool(user, "iap_enabled").value_or(false);
  return record;
}

std::string UserRecord::WriteUserJson(const UserData& data) {
  JsonValue user = JsonValue::object();
  // An absent id is still written, as JSON null, while the optional members further down are left
  // out altogether.
  user["unique_id"] = TextOrNull(data.unique_id);
  user["device_id"] = TextOrNull(data.device_id);
  user["timestamp"] = NowMillisecondsText();
  if (data.metadata && !data.metadata->is_null()) user["metadata"] = *data.metadata;
  // Pairs each member name with a pointer to its field, which avoids copying the texts; data
  // outlives the table.
  const std::pair<const char*, const std::optional<std::string>*> messenger[] = {
      {"referrer_id", &data.referrer_id},
      {"tg_id", &data.tg_id},
      {"tg_handle", &data.tg_handle},
      {"tg_init_str", &data.tg_init_str},
  };
  // Here *text is the optional and **text its string. A missing and an empty value are treated
  // alike: neither puts a member into the JSON.
  for (const auto& [name, text] : messenger)
    if (*text && !(*text)->empty()) user[name] = **text;
  JsonValue root = JsonValue::object();
  root["user"] = std::move(user);
  return Json::Write(root);
}

std::string UserRecord::WriteDeviceJson(const std::string& uniqueId, const std::string& deviceId) {
  JsonValue user = JsonValue::object();
  user["unique_id"] = uniqueId;
  user["device_id"] = deviceId;
  user["timestamp"] = NowMillisecondsText();
  JsonValue root = JsonValue::object();
  root["user"] = std::move(user);
  return Json::Write(root);
}

std::string UserRecord::WriteEventJson(const ApiManagerRecords::NotCoinEventData& event) {
  JsonValue json = JsonValue::object();
  json["unique_id"] = TextOrNull(event.unique_id);
  json["slug"] = TextOrNull(event.slug);
  json["timestamp"] = TextOrNull(event.timestamp);
  return Json::Write(json);
}

std::optional<std::string> UserRecord::NullWhenEmpty(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Returned as text, so the timestamp members are JSON strings and not numbers.
std::string UserRecord::NowMillisecondsText() { return std::to_string(DateTime::UtcNow().ToUnixTimeMilliseconds()); }

std::string UserRecord::TrimQuotesAndBlanks(std::string_view text) { return std::string(TrimOf(text, "\" ")); }

bool UserRecord::IsNullWord(std::string_view text) {
  constexpr std::string_view kNull = "null";
  if (text.size() != kNull.size()) return false;
  // Sizes are equal by now, so indexing kNull stays in range: "NULL" passes, "nulls" has already
  // failed. The cast matters because tolower is undefined for negative char values.
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != kNull[i]) return false;
  return true;
}

}  // namespace tuvari
