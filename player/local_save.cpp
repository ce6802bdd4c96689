/*
 * Keeps named texts in the preference store in compressed form and reads them back, including
 * entries in the older scrambled form. Save encodes through CompressString, while Load passes each
 * stored text to ProcessData, which tries DecompressString first and falls back to EncryptDecrypt.
 * No marker tells the two forms apart; a failed decode alone selects the fallback.
 */
#include "player/local_save.h"

#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/settings.h"
#include "engine/platform/utf.h"

namespace tuvari {

bool LocalSaveFunctions::Save(const Entries& entries) {
  for (const auto& [key, value] : entries) PlayerPrefs::SetString(key, CompressString(value));
  // The result covers the final flush only. An empty list still flushes.
  return PlayerPrefs::Save();
}

std::map<std::string, std::string> LocalSaveFunctions::Load(const std::vector<std::string>& keys) {
  std::map<std::string, std::string> result;
  for (const std::string& key : keys)
    if (PlayerPrefs::HasKey(key)) ProcessData(PlayerPrefs::GetString(key), key, result);
  return result;
}

void LocalSaveFunctions::ProcessData(const std::string& stored, const std::string& key,
                                     std::map<std::string, std::string>& result) {
  std::optional<std::string> text = DecompressString(stored);
  // An empty decoded text is a valid result and is kept; only nullopt leads to the legacy path.
  result[key] = text ? std::move(*text) : EncryptDecrypt(stored);
}

std::string LocalSaveFunctions::CompressString(std::string_view text) { return Base64::Encode(GZip::Compress(text)); }

std::optional<std::string> LocalSaveFunctions::DecompressString(std::string_view text) {
  std::optional<Bytes> compressed = Base64::Decode(text);
  if (!compressed) return std::nullopt;
  std::optional<Bytes> bytes = GZip::Decompress(*compressed);
  if (!bytes) return std::nullopt;
  return Utf::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string LocalSaveFunctions::EncryptDecrypt(std::string_view text) {
  const std::u16string key = Utf::ToUtf16(Settings::Current().legacySaveKey);
  std::u16string units = Utf::ToUtf16(text);
  // Without a key the text is returned as it came, which also keeps the modulo below from dividing
  // by zero. With a key of 3 units, the text unit at index 4 is combined with key unit 1.
  if (key.empty()) return std::string(text);
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(units[i] ^ key[i % key.size()]);
  return Utf::ToUtf8(units);
}

}  // namespace tuvari
