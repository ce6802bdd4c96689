#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "foundation/singleton_component.h"

namespace tuvari {

// The player's messenger identity (user id, user name, init-data text) as the
// messenger host hands it to the mini-app, and the readers of the host's
// launch data. The identity is kept in the profile for the session only and
// never written to the log.
class Vendor : public SingletonComponent<Vendor> {
 public:
  // Fills _tgID, _TGHandle and _tg_init_str of the current profile. Without a
  // messenger host the development identity settings stand in.
  void GetVendor();

  // The value of `key` in the query of `url`: the text between the first and
  // the second '?' or '#', pairs split at '&' and '='; the first pair of
  // exactly two parts with that name gives its URL-unescaped value.
  static std::optional<std::string> GetQueryParam(std::string_view key, std::string_view url);
  // The value of `key` in the fragment of `url` read as a query string.
  static std::optional<std::string> GetFragmentParam(std::string_view key, std::string_view url);
  // The text from the first '{' to the last '}', both included.
  static std::optional<std::string> ExtractJson(std::string_view decodedData);
  // "id" and "username" of the user object in the URL-encoded init data;
  // nothing when absent. A parse failure is logged and gives nothing.
  static std::optional<std::string> GetIDFromWebAppData(std::string_view webAppData);
  static std::optional<std::string> GetUsernameFromWebAppData(std::string_view webAppData);
};

}  // namespace tuvari
