#include "engine/net/http_response.h"

namespace tuvari {

std::string HttpResponse::BodyText() const { return ToText(body); }

const std::string* HttpResponse::FindHeader(std::string_view name) const {
  for (const HttpHeader& header : headers)
    if (SameHeaderName(header.name, name)) return &header.value;
  return nullptr;
}

}  // namespace tuvari
