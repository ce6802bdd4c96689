#pragma once
#include <string>
#include <string_view>

namespace tuvari {

// Where the backend lives: the base URL (a setting) and the endpoint paths
// appended to it.
class ApiConfig {
 public:
  static constexpr std::string_view kKeyEndpoint = "api/v1/key";
  static constexpr std::string_view kUsersEndpoint = "api/v1/users";
  static constexpr std::string_view kDeviceRegisterEndpoint = "api/v1/devices/register";
  static constexpr std::string_view kConfigEndpoint = "api/v1/config";
  static constexpr std::string_view kPackagesEndpoint = "api/v1/packages";
  static constexpr std::string_view kPurchaseVerifyEndpoint = "api/v1/purchases/verify/";

  // The "backend_base_url" setting: an https URL ending in "/".
  static std::string BaseUrl();
  // Base URL followed by the endpoint, by plain concatenation.
  static std::string GetFullApiUrl(std::string_view endpoint);
};

}  // namespace tuvari
