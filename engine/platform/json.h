#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tuvari {

// JSON documents keep their members in insertion order.
using JsonValue = nlohmann::ordered_json;

// Writing and tolerant reading of JSON documents.
class Json {
 public:
  static constexpr int kMaxDepth = 256;

  // Compact text (no blanks). Whole numbers have no fraction; other numbers
  // the shortest text that reads back as the same double, so a float widened
  // to double shows all its binary digits (1.99f -> 1.9900000095367432).
  // Negative zero is -0.0. NaN and infinities become null; malformed UTF-8 in
  // texts is replaced.
  static std::string Write(const JsonValue& value);
  // Appends `text` as a JSON string, as Write does.
  static void AppendString(std::string& out, std::string_view text);
  // Nothing for text that is not one JSON value, or nests deeper than kMaxDepth.
  // Numbers beyond the double range read as the largest double of their
  // sign, and lone surrogate escapes as U+FFFD (see MendJsonText).
  static std::optional<JsonValue> Parse(std::string_view text);
  // As Parse, but a container that opens deeper than kMaxDepth reads as null
  // in place of refusing the whole text, so a reader that takes members one
  // by one loses only the member that holds it. Text that is no JSON at some
  // depth is still refused.
  static std::optional<JsonValue> ParseCuttingDeep(std::string_view text);
  // A text node's content, "null" for null, compact JSON for anything else.
  static std::string ToText(const JsonValue& node);

  // Member reads: a member that is absent, null or of another type counts as
  // absent, and so does any member of a node that is not an object.
  static const JsonValue* Member(const JsonValue& object, std::string_view key);
  static std::optional<int32_t> GetInt(const JsonValue& object, std::string_view key);
  static std::optional<int64_t> GetInt64(const JsonValue& object, std::string_view key);
  static std::optional<double> GetDouble(const JsonValue& object, std::string_view key);
  static std::optional<float> GetFloat(const JsonValue& object, std::string_view key);
  static std::optional<bool> GetBool(const JsonValue& object, std::string_view key);
  static std::optional<std::string> GetString(const JsonValue& object, std::string_view key);
  // Any member that is there, as ToText gives it (12345 as "12345").
  static std::optional<std::string> GetText(const JsonValue& object, std::string_view key);
  static const JsonValue* GetObject(const JsonValue& object, std::string_view key);
  static const JsonValue* GetArray(const JsonValue& object, std::string_view key);

  // Node conversions with the same rules. Numbers become integers by
  // truncation toward zero and saturate at the type's limits; doubles beyond
  // the float range saturate at the largest float.
  static std::optional<int32_t> AsInt(const JsonValue& node);
  static std::optional<int64_t> AsInt64(const JsonValue& node);
  static std::optional<double> AsDouble(const JsonValue& node);
  static std::optional<float> AsFloat(const JsonValue& node);
  static std::optional<bool> AsBool(const JsonValue& node);
  static std::optional<std::string> AsString(const JsonValue& node);

 private:
  static std::optional<JsonValue> ParseAsIs(std::string_view text);
};

}  // namespace tuvari
