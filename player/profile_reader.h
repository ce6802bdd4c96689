#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/platform/json.h"

namespace tuvari {

// Tolerant reads of one profile JSON object into fields. A member that is
// absent or null leaves its field alone; so does one of the wrong type or, for
// enumerations, one outside the defined values (both logged by member name,
// never by value). Numbers are truncated toward zero and saturate.
class ProfileReader {
 public:
  explicit ProfileReader(const JsonValue& node) : node_(node) {}

  // The member when present (not absent, not null).
  const JsonValue* Member(std::string_view key) const { return Json::Member(node_, key); }

  bool Int(std::string_view key, int& field) const;
  bool Float(std::string_view key, float& field) const;
  bool Bool(std::string_view key, bool& field) const;
  bool Text(std::string_view key, std::string& field) const;
  // Invariant date text; text that is no date sets MinValue (unset).
  bool Date(std::string_view key, DateTime& field) const;
  // An array whose elements become texts.
  bool Texts(std::string_view key, std::vector<std::string>& field) const;
  // An integer enumeration value in [0, count).
  template <class E>
  bool Enum(std::string_view key, E& field, int count) const {
    int value = 0;
    if (!ReadIndex(key, count, value)) return false;
    field = static_cast<E>(value);
    return true;
  }

  // Logs why a present member was not applied.
  static void Ignore(std::string_view key, std::string_view reason);

 private:
  bool ReadIndex(std::string_view key, int count, int& value) const;
  const JsonValue* Typed(std::string_view key, bool (JsonValue::*isType)() const noexcept) const;

  const JsonValue& node_;
};

}  // namespace tuvari
