/*
 * Turns backend reply texts into records by parsing the JSON and reading members by name. The
 * configuration, package list and purchase status readers throw std::runtime_error on text that
 * does not parse, so a caller has to be ready for that, while the invoice reader gives empty texts
 * instead.
 */
#include "services/store_replies.h"

#include <stdexcept>

namespace tuvari {
namespace {

// An absent number and a real 0 look the same in the resulting record.
int IntOr0(const JsonValue& object, std::string_view key) { return Json::GetInt(object, key).value_or(0); }

}  // namespace

JsonValue StoreReplies::ReadConfig(std::string_view reply) {
  std::optional<JsonValue> parsed = Json::Parse(reply);
  if (!parsed) throw std::runtime_error("The configuration reply is not JSON.");
  // Moves the document out of the local optional, which avoids copying the whole tree.
  return std::move(*parsed);
}

ApiManagerRecords::Package StoreReplies::ReadPackage(const JsonValue& element) {
  ApiManagerRecords::Package package;
  package.package_id = Json::GetText(element, "package_id");
  package.gems = IntOr0(element, "gems");
  package.feathers = IntOr0(element, "feathers");
  package.usd_price_in_cents = IntOr0(element, "usd_price_in_cents");
  package.title = Json::GetText(element, "title");
  package.description = Json::GetText(element, "description");
  package.featured = Json::GetBool(element, "featured").value_or(false);
  return package;
}

std::vector<ApiManagerRecords::Package> StoreReplies::ReadPackages(std::string_view reply) {
  const std::optional<JsonValue> parsed = Json::Parse(reply);
  // An empty array is valid and gives an empty list, while a JSON object at the top level throws.
  if (!parsed || !parsed->is_array()) throw std::runtime_error("The package reply is not a JSON array.");
  std::vector<ApiManagerRecords::Package> packages;
  packages.reserve(parsed->size());
  for (const JsonValue& element : *parsed) packages.push_back(ReadPackage(element));
  return packages;
}

ApiManagerRecords::PurchasePassResponse StoreReplies::ReadPurchasePass(std::string_view reply) {
  const std::optional<JsonValue> parsed = Json::Parse(reply);
  if (!parsed) throw std::runtime_error("The purchase status reply is not JSON.");
  return {Json::GetText(*parsed, "status")};
}

StoreReplies::Invoice StoreReplies::ReadInvoice(std::string_view reply) {
  const std::optional<JsonValue> parsed = Json::Parse(reply);
  // Gives the same two empty strings as an object without either member, so a caller can test
  // invoice_link for emptiness to cover both cases.
  if (!parsed) return {};
  return ReadParsedInvoice(*parsed);
}

StoreReplies::Invoice StoreReplies::ReadParsedInvoice(const JsonValue& reply) {
  // Each member falls back on its own: {"payload": "x"} gives an empty link together with the
  // payload x.
  return {Json::GetText(reply, "invoice_link").value_or(""), Json::GetText(reply, "payload").value_or("")};
}

}  // namespace tuvari
