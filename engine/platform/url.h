#pragma once
#include <string>
#include <string_view>

namespace tuvari {

// Percent-encoding of texts inside URLs.
class Url {
 public:
  // UTF-8 bytes as %XX (upper-case hex); letters, digits and "-_.~" stay; a
  // space becomes "+" (or "%20" when spaceAsPlus is false), a "+" becomes "%2B".
  static std::string Escape(std::string_view text, bool spaceAsPlus = true);
  // Decodes %XX (either case) and, when plusAsSpace, "+" to a space. A "%"
  // not followed by two hex digits is kept; malformed UTF-8 is replaced.
  static std::string Unescape(std::string_view text, bool plusAsSpace = true);
  // True for "http://" or "https://" (any letter case) followed by a host and
  // free of blanks and control characters.
  static bool IsWebLink(std::string_view url);
  // True for "mailto:" (any letter case) followed by something, free of blanks
  // and control characters.
  static bool IsMailLink(std::string_view url);
};

}  // namespace tuvari
