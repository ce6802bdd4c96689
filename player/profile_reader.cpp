/*
 * Reads typed members of one JSON object into fields the caller already owns. The readers share
 * one path: Typed finds the member and checks its kind, then the reader converts it. A false
 * result means the field was left as it was, so defaults set beforehand survive.
 */
#include "player/profile_reader.h"

#include "engine/platform/log.h"
#include "player/date_text.h"

namespace tuvari {

void ProfileReader::Ignore(std::string_view key, std::string_view reason) {
  Log::Warning("Profile member " + std::string(key) + " ignored: " + std::string(reason));
}

// The kind check comes in as a member function pointer, so one function serves numbers, booleans,
// strings and arrays. Null means absent or wrong type; the latter is logged.
const JsonValue* ProfileReader::Typed(std::string_view key, bool (JsonValue::*isType)() const noexcept) const {
  const JsonValue* member = Member(key);
  if (!member) return nullptr;
  if (!(member->*isType)()) {
    Ignore(key, "wrong type");
    return nullptr;
  }
  return member;
}

bool ProfileReader::Int(std::string_view key, int& field) const {
  const JsonValue* member = Typed(key, &JsonValue::is_number);
  if (!member) return false;
  // If the conversion yields nothing, the field keeps its value, yet the result is still true.
  field = Json::AsInt(*member).value_or(field);
  return true;
}

bool ProfileReader::Float(std::string_view key, float& field) const {
  const JsonValue* member = Typed(key, &JsonValue::is_number);
  if (!member) return false;
  field = Json::AsFloat(*member).value_or(field);
  return true;
}

bool ProfileReader::Bool(std::string_view key, bool& field) const {
  const JsonValue* member = Typed(key, &JsonValue::is_boolean);
  if (!member) return false;
  field = member->get<bool>();
  return true;
}

bool ProfileReader::Text(std::string_view key, std::string& field) const {
  const JsonValue* member = Typed(key, &JsonValue::is_string);
  if (!member) return false;
  field = member->get<std::string>();
  return true;
}

bool ProfileReader::Date(std::string_view key, DateTime& field) const {
  const JsonValue* member = Typed(key, &JsonValue::is_string);
  if (!member) return false;
  field = DateText::ParseInvariant(member->get_ref<const std::string&>());
  return true;
}

bool ProfileReader::Texts(std::string_view key, std::vector<std::string>& field) const {
  const JsonValue* member = Typed(key, &JsonValue::is_array);
  if (!member) return false;
  // Cleared after the type check, so a wrong type keeps the old list while an empty array empties
  // it.
  field.clear();
  for (const JsonValue& element : *member) field.push_back(Json::ToText(element));
  return true;
}

bool ProfileReader::ReadIndex(std::string_view key, int count, int& value) const {
  const JsonValue* member = Typed(key, &JsonValue::is_number);
  if (!member) return false;
  std::optional<int32_t> number = Json::AsInt(*member);
  // With a count of 22, 21 is accepted and 22 refused, before Enum casts the number.
  if (!number || *number < 0 || *number >= count) {
    Ignore(key, "out of range");
    return false;
  }
  value = *number;
  return true;
}

}  // namespace tuvari
