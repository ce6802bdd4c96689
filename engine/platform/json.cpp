/*
 * Turns JSON trees into compact text and text back into trees, and reads typed values out of them.
 * Writing is one recursive walk that appends to a single string. Parsing always ends in ParseAsIs,
 * which enforces the depth limit; Parse tries refused text again after mending, and
 * ParseCuttingDeep goes on to cut out the containers that nest too deep. The number, boolean and
 * string readers that take a key find the node through Member and hand it to the matching As
 * function, so a member and a bare node follow the same rules.
 */
#include "engine/platform/json.h"

#include <cmath>
#include <limits>

#include "engine/platform/json_mend.h"
#include "engine/platform/number_text.h"

namespace tuvari {
namespace {

// Printable ASCII other than the quote and the backslash goes out as it is.
bool NeedsNoEscape(std::string_view text) {
  // Bytes of 0x80 and up also fail this test: as a signed char they are negative and so below
  // 0x20, as an unsigned one they are above 0x7E.
  for (char c : text)
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  return true;
}

void WriteString(std::string& out, std::string_view text) {
  if (NeedsNoEscape(text)) {
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return;
  }
  out += JsonValue(std::string(text)).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

void WriteValue(std::string& out, const JsonValue& value) {
  switch (value.type()) {
    case JsonValue::value_t::object: {
      out.push_back('{');
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out.push_back(',');
        first = false;
        WriteString(out, key);
        out.push_back(':');
        WriteValue(out, member);
      }
      out.push_back('}');
      break;
    }
    case JsonValue::value_t::array: {
      out.push_back('[');
      bool first = true;
      for (const JsonValue& element : value) {
        if (!first) out.push_back(',');
        first = false;
        WriteValue(out, element);
      }
      out.push_back(']');
      break;
    }
    case JsonValue::value_t::string: WriteString(out, value.get_ref<const std::string&>()); break;
    case JsonValue::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
    case JsonValue::value_t::number_integer: out += std::to_string(value.get<int64_t>()); break;
    // Kept apart from the signed case because values above the int64 maximum exist only in this
    // type.
    case JsonValue::value_t::number_unsigned: out += std::to_string(value.get<uint64_t>()); break;
    case JsonValue::value_t::number_float: {
      double number = value.get<double>();
      // Must come before the formatting below, as JSON has no notation for NaN or infinities.
      if (!std::isfinite(number)) {
        out += "null";
      } else if (number == 0 && std::signbit(number)) {
        out += "-0.0";  // "-0" would read back as the integer 0 and lose the sign
      } else {
        out += NumberText::Format(number);
      }
      break;
    }
    default: out += "null"; break;
  }
}

// Casting a double outside the range of T is undefined behaviour, so both ends are cut off before
// the cast: 1e20 read as int64 gives 9223372036854775807. NaN would pass both comparisons, so the
// caller must filter it out first.
template <typename T>
T SaturateDouble(double value) {
  // Comparisons against the limits as doubles: the top of int64 rounds up to 2^63.
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(value);
}

// The node's stored number type picks the path, so that integers never pass through a double and
// lose digits above 2^53. Strings and booleans are not converted.
template <typename T>
std::optional<T> AsInteger(const JsonValue& node) {
  switch (node.type()) {
    case JsonValue::value_t::number_integer: {
      int64_t value = node.get<int64_t>();
      if (value > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
      if (value < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
      return static_cast<T>(value);
    }
    case JsonValue::value_t::number_unsigned: {
      uint64_t value = node.get<uint64_t>();
      // The limit is cast to unsigned to keep the comparison within one signedness. For int32,
      // 3000000000 gives 2147483647.
      if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
      return static_cast<T>(value);
    }
    case JsonValue::value_t::number_float: {
      double value = node.get<double>();
      if (std::isnan(value)) return std::nullopt;
      // Truncation drops the fraction toward zero, so -2.7 becomes -2.
      return SaturateDouble<T>(std::trunc(value));
    }
    default: return std::nullopt;
  }
}

// An absent member and a failed conversion both come out as nothing; callers cannot tell them
// apart.
template <typename T>
std::optional<T> ReadMember(const JsonValue& object, std::string_view key, std::optional<T> (*convert)(const JsonValue&)) {
  const JsonValue* member = Json::Member(object, key);
  return member ? convert(*member) : std::nullopt;
}

}  // namespace

std::string Json::Write(const JsonValue& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}

std::optional<JsonValue> Json::Parse(std::string_view text) {
  if (std::optional<JsonValue> value = ParseAsIs(text)) return value;
  // What mending changes the parser refuses, so only refused text is mended.
  if (std::optional<std::string> mended = MendJsonText(text)) return ParseAsIs(*mended);
  return std::nullopt;
}

std::optional<JsonValue> Json::ParseCuttingDeep(std::string_view text) {
  if (std::optional<JsonValue> value = Parse(text)) return value;
  // The parser itself has no depth limit and keeps its nesting on the heap:
  // text it accepts once mended was refused for its depth alone.
  const std::optional<std::string> mended = MendJsonText(text);
  // This view may point into `mended`, which therefore has to live until the cut is made.
  const std::string_view whole = mended ? std::string_view(*mended) : text;
  // Checks syntax only, without the depth callback. Text that fails here is broken rather than
  // deep, and cutting could not help it.
  if (!JsonValue::accept(whole.begin(), whole.end())) return std::nullopt;
  const std::optional<std::string> cut = CutDeepContainers(whole, kMaxDepth);
  // The cut text passes the depth check again, so the limit holds for this result too.
  return cut ? ParseAsIs(*cut) : std::nullopt;
}

std::optional<JsonValue> Json::ParseAsIs(std::string_view text) {
  bool tooDeep = false;
  // Returning false only drops values from the result and is not a parse error. Without the flag,
  // a document that is too deep would come back with parts missing instead of being refused. Once
  // set, the flag stays set, so everything after it is dropped as well.
  JsonValue::parser_callback_t limitDepth = [&tooDeep](int depth, JsonValue::parse_event_t, JsonValue&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  // The last argument turns exceptions off; a syntax error then yields a discarded value, which is
  // tested below.
  JsonValue value = JsonValue::parse(text.begin(), text.end(), limitDepth, false);
  if (tooDeep || value.is_discarded()) return std::nullopt;
  return value;
}

void Json::AppendString(std::string& out, std::string_view text) { WriteString(out, text); }

std::string Json::ToText(const JsonValue& node) {
  if (node.is_string()) return node.get<std::string>();
  return Write(node);
}

// The pointer leads into `object` itself, so it is valid only as long as that node lives and is
// not changed.
const JsonValue* Json::Member(const JsonValue& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return nullptr;
  return &*found;
}

// A null member is already filtered out by Member, so ToText's "null" never appears here.
std::optional<std::string> Json::GetText(const JsonValue& object, std::string_view key) {
  const JsonValue* member = Member(object, key);
  return member ? std::optional<std::string>(ToText(*member)) : std::nullopt;
}

std::optional<int32_t> Json::GetInt(const JsonValue& object, std::string_view key) {
  return ReadMember(object, key, &Json::AsInt);
}
std::optional<int64_t> Json::GetInt64(const JsonValue& object, std::string_view key) {
  return ReadMember(object, key, &Json::AsInt64);
}
std::optional<double> Json::GetDouble(const JsonValue& object, std::string_view key) {
  return ReadMember(object, key, &Json::AsDouble);
}
std::optional<float> Json::GetFloat(const JsonValue& object, std::string_view key) {
  return ReadMember(object, key, &Json::AsFloat);
}
std::optional<bool> Json::GetBool(const JsonValue& object, std::string_view key) {
  return ReadMember(object, key, &Json::AsBool);
}
std::optional<std::string> Json::GetString(const JsonValue& object, std::string_view key) {
  return ReadMember(object, key, &Json::AsString);
}

const JsonValue* Json::GetObject(const JsonValue& object, std::string_view key) {
  const JsonValue* member = Member(object, key);
  return member && member->is_object() ? member : nullptr;
}

const JsonValue* Json::GetArray(const JsonValue& object, std::string_view key) {
  const JsonValue* member = Member(object, key);
  return member && member->is_array() ? member : nullptr;
}

std::optional<int32_t> Json::AsInt(const JsonValue& node) { return AsInteger<int32_t>(node); }
std::optional<int64_t> Json::AsInt64(const JsonValue& node) { return AsInteger<int64_t>(node); }

// Integer nodes are accepted too; those beyond 2^53 may be rounded.
std::optional<double> Json::AsDouble(const JsonValue& node) {
  if (!node.is_number()) return std::nullopt;
  return node.get<double>();
}

std::optional<float> Json::AsFloat(const JsonValue& node) {
  std::optional<double> value = AsDouble(node);
  if (!value) return std::nullopt;
  // Compared as doubles before narrowing, since casting a value beyond the float range is
  // undefined. Infinities end up at the limits as well, while NaN passes both tests and stays NaN.
  constexpr double kMax = std::numeric_limits<float>::max();
  if (*value > kMax) return std::numeric_limits<float>::max();
  if (*value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(*value);
}

// No coercion: the number 1 or the text "true" gives nothing.
std::optional<bool> Json::AsBool(const JsonValue& node) {
  if (!node.is_boolean()) return std::nullopt;
  return node.get<bool>();
}

std::optional<std::string> Json::AsString(const JsonValue& node) {
  if (!node.is_string()) return std::nullopt;
  return node.get<std::string>();
}

}  // namespace tuvari
