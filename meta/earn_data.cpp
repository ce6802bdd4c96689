/*
 * Turns the earn list's JSON into tasks and decides which of them can be offered. Parsing checks
 * the outer shape, then reads each entry through typed readers; the first misfit throws with its
 * path, such as "earnItems[2].reward_amount is out of range", so one bad entry rejects the whole
 * list. Whether a task's content is usable is judged separately, when it is asked whether it is
 * open.
 */
#include "meta/earn_data.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/platform/json.h"
#include "engine/platform/url.h"

namespace tuvari {
namespace {

[[noreturn]] void Malformed(const std::string& where, const char* what) {
  throw std::runtime_error(where + " " + what);
}

// Treats an absent member and a null one alike, which lets the readers return early and leave the
// default in place. The pointer refers into the object and is valid only as long as that is.
const JsonValue* MemberOrNull(const JsonValue& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

void ReadText(const JsonValue& object, const char* key, const std::string& where, std::string& out) {
  const JsonValue* node = MemberOrNull(object, key);
  if (!node) return;
  if (node->is_string())
    out = node->get<std::string>();
  else if (node->is_number())
    out = Json::ToText(*node);
  else
    Malformed(where + "." + key, "is not a text");
}

void ReadInt(const JsonValue& object, const char* key, const std::string& where, int& out) {
  const JsonValue* node = MemberOrNull(object, key);
  if (!node) return;
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  // Unsigned values are compared as such, because one above the int64_t maximum would not survive
  // the signed read below. 2147483647 is taken, 2147483648 is refused.
  if (node->is_number_unsigned()) {
    if (node->get<uint64_t>() > static_cast<uint64_t>(kMax)) Malformed(where + "." + key, "is out of range");
    out = static_cast<int>(node->get<uint64_t>());
  } else if (node->is_number_integer()) {
    const int64_t value = node->get<int64_t>();
    if (value < kMin || value > kMax) Malformed(where + "." + key, "is out of range");
    out = static_cast<int>(value);
  } else {
    Malformed(where + "." + key, "is not a whole number");
  }
}

// Whole numbers count as flags: 0 is false, 1 or -3 is true. A fraction such as 1.5 or the text
// "true" throws.
void ReadBool(const JsonValue& object, const char* key, const std::string& where, bool& out) {
  const JsonValue* node = MemberOrNull(object, key);
  if (!node) return;
  if (node->is_boolean())
    out = node->get<bool>();
  else if (node->is_number_integer())
    out = node->get<int64_t>() != 0;
  else
    Malformed(where + "." + key, "is not true or false");
}

EarnData ReadTask(const JsonValue& node, const std::string& where) {
  if (!node.is_object()) Malformed(where, "is not an object");
  EarnData task;
  ReadInt(node, "int_id", where, task.int_id);
  ReadText(node, "title", where, task.title);
  ReadText(node, "url", where, task.url);
  ReadText(node, "id", where, task.id);
  ReadInt(node, "reward_amount", where, task.reward_amount);
  ReadBool(node, "active", where, task.active);
  ReadText(node, "icon", where, task.icon);
  ReadText(node, "reward", where, task.reward);
  return task;
}

}  // namespace

// A reward of 0 passes; an empty id does not, as the done list could not tell such a task apart.
bool EarnData::IsWellFormed() const { return !id.empty() && reward_amount >= 0 && Url::IsWebLink(url); }

bool EarnData::IsOpen(const std::vector<std::string>& done) const {
  return active && IsWellFormed() && std::find(done.begin(), done.end(), id) == done.end();
}

EarnDataList EarnDataList::Parse(std::string_view text) {
  std::optional<JsonValue> document = Json::Parse(text);
  if (!document) throw std::runtime_error("the earn list is not JSON");
  if (!document->is_object()) throw std::runtime_error("the earn list is not a JSON object");
  EarnDataList list;
  const JsonValue* items = MemberOrNull(*document, "earnItems");
  // No "earnItems" member means an empty list, not an error.
  if (!items) return list;
  if (!items->is_array()) Malformed("earnItems", "is not an array");
  for (size_t i = 0; i < items->size(); ++i)
    list.earnItems.push_back(ReadTask((*items)[i], "earnItems[" + std::to_string(i) + "]"));
  return list;
}

}  // namespace tuvari
