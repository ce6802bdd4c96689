#include "engine/net/http_request.h"

#include <algorithm>
#include <cctype>

namespace tuvari {

bool SameHeaderName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

HttpRequest HttpRequest::Get(std::string url, HttpHeaders headers) {
  HttpRequest request;
  request.method = HttpMethod::Get;
  request.url = std::move(url);
  request.headers = std::move(headers);
  return request;
}

HttpRequest HttpRequest::Post(std::string url, Bytes body, HttpHeaders headers) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = std::move(body);
  request.headers = std::move(headers);
  return request;
}

}  // namespace tuvari
