#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tuvari {

// Named texts in the preference store, each as standard Base64 of the GZip
// of its UTF-8 bytes; entries of older builds (a XOR scramble) still load.
class LocalSaveFunctions {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  // Stores each entry in order, then writes them all in one flush; false when it failed.
  static bool Save(const Entries& entries);
  // The requested keys that the store holds, decoded; missing keys are absent.
  static std::map<std::string, std::string> Load(const std::vector<std::string>& keys);
  // Adds key -> the decoded text, or the descrambled text when it does not decode.
  static void ProcessData(const std::string& stored, const std::string& key, std::map<std::string, std::string>& result);

  static std::string CompressString(std::string_view text);
  // Nothing when the text is no Base64 or the bytes no GZip stream.
  static std::optional<std::string> DecompressString(std::string_view text);
  // The legacy scramble (its own inverse): each UTF-16 unit XOR the key's unit
  // at the same index modulo the key length. The key is the setting
  // "legacy_save_key"; never log it.
  static std::string EncryptDecrypt(std::string_view text);
};

}  // namespace tuvari
