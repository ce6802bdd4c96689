#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/json.h"
#include "services/api_records.h"

namespace tuvari {

// Reading the server's user record and writing the JSON the backend client sends.
class UserRecord {
 public:
  using User = ApiManagerRecords::User;
  using UserData = ApiManagerRecords::UserData;

  // The record from the object under "user"; missing members take their defaults.
  static User Read(const JsonValue& user);
  // {"user": {"unique_id", "device_id", "timestamp", ["metadata"], [messenger members]}} as compact text.
  static std::string WriteUserJson(const UserData& data);
  // {"user": {"unique_id", "device_id", "timestamp"}} as compact text.
  static std::string WriteDeviceJson(const std::string& uniqueId, const std::string& deviceId);
  // {"unique_id", "slug", "timestamp"} as compact text.
  static std::string WriteEventJson(const ApiManagerRecords::NotCoinEventData& event);

  // Nothing for an empty text.
  static std::optional<std::string> NullWhenEmpty(const std::string& text);
  // The current Unix time in milliseconds as decimal text.
  static std::string NowMillisecondsText();
  // A member read as text: a string's content, "null" for JSON null, compact
  // JSON for anything else; nothing when the member is missing.
  static std::optional<std::string> MemberText(const JsonValue& object, std::string_view key);
  // The text with double quotes and blanks trimmed at both ends.
  static std::string TrimQuotesAndBlanks(std::string_view text);
  // True for "null" in any letter case.
  static bool IsNullWord(std::string_view text);
};

}  // namespace tuvari
