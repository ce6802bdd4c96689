#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/platform/number_format_info.h"

namespace tuvari {

// One argument of a composite format: a number, a truth value or a text.
class FormatArg {
 public:
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  FormatArg(T value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
    if constexpr (std::is_signed_v<T>) {
      value_ = static_cast<int64_t>(value);
    } else {
      value_ = static_cast<uint64_t>(value);
    }
  }
  FormatArg(bool value) : value_(value) {}             // NOLINT(google-explicit-constructor)
  FormatArg(double value) : value_(value) {}           // NOLINT(google-explicit-constructor)
  FormatArg(float value) : value_(value) {}            // NOLINT(google-explicit-constructor)
  FormatArg(const char* value) : value_(std::string(value)) {}  // NOLINT(google-explicit-constructor)
  FormatArg(std::string value) : value_(std::move(value)) {}    // NOLINT(google-explicit-constructor)
  FormatArg(std::string_view value) : value_(std::string(value)) {}  // NOLINT(google-explicit-constructor)

  // The argument under a number format ("00", "N0", ...); texts ignore it;
  // truth values are "True" and "False".
  std::string ToText(std::string_view format, const NumberFormatInfo& info) const;

 private:
  std::variant<int64_t, uint64_t, double, float, bool, std::string> value_;
};

// Composite formatting: "{0}", "{1:00}", "{0,5}", "{0,-5:N2}"; "{{" and "}}"
// write braces. A malformed item or a missing argument is copied as written.
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args,
                       const NumberFormatInfo& info = NumberFormatInfo::Invariant());

}  // namespace tuvari
