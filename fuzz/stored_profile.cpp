// The stored profile entry through the game's start-up load (Base64, GZip,
// JSON, the legacy descrambling as fallback), then the save of the first
// focus change. A second start on what was saved must save the same store
// (but for the wallet flag, which a wallet id sets on the next load), and a
// third exactly the same: nothing drifts, nothing is lost on the way round.
//
// The first byte picks how the rest becomes the stored entry, so that the
// fuzzer reaches each stage: 'j' JSON text (compressed and encoded as the
// game saves it), 'g' GZip bytes (encoded), 'x' text scrambled as an older
// build stored it; with any other first byte the whole input is the entry.
#include "engine/core/engine.h"
#include "engine/platform/base64.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preference_store.h"
#include "fuzz/support/fuzz_support.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/local_save.h"

using namespace tuvari;

namespace {

GameObject* root = nullptr;

std::string StoredEntry(std::string_view input) {
  if (input.empty()) return {};
  const std::string_view rest = input.substr(1);
  switch (input.front()) {
    case 'j': return LocalSaveFunctions::CompressString(rest);
    case 'g': return Base64::Encode(rest);
    case 'x': return LocalSaveFunctions::EncryptDecrypt(rest);
    default: return std::string(input);
  }
}

// One run of the game on the store as it stands: a new process's statics,
// the root wakes and loads the profile, the first focus change saves.
std::string StartAndSave() {
  GameConstants::ResetToStartValues();
  App::ResetStatics();
  App* app = root->AddComponent<App>();
  if (!App::SaveAllData()) fuzz::Fail("the save failed");
  fuzz::SharedEngine().DestroyImmediate(app);
  fuzz::SharedEngine().Step();  // frees the component
  return PlayerPrefs::Store().ToJson();
}

// The store document with the profile entry decoded and without the wallet flag.
std::string Readable(const std::string& document) {
  PreferenceStore store;
  if (!store.ReadDocument(document)) fuzz::Fail("the store writes no preference document", document);
  if (!store.HasKey(App::kProfileKey)) fuzz::Fail("the save left no profile entry", document);
  const std::string entry = store.GetString(App::kProfileKey);
  const std::optional<std::string> text = LocalSaveFunctions::DecompressString(entry);
  if (!text) fuzz::Fail("the saved entry does not decode", entry);
  store.SetString(App::kProfileKey, fuzz::WithoutMember(*text, fuzz::kWalletFlag));
  return store.ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  root = fuzz::SharedEngine().CreateObject("App");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PlayerPrefs::InstallInMemory();
  PlayerPrefs::SetString(App::kProfileKey, StoredEntry(fuzz::Text(data, size)));
  const std::string first = StartAndSave();
  const std::string second = StartAndSave();
  if (first != second && Readable(first) != Readable(second))
    fuzz::Fail("a second start saves another store", Readable(first), Readable(second));
  const std::string third = StartAndSave();
  if (second != third) fuzz::Fail("a third start saves another store", Readable(second), Readable(third));
  App::ResetStatics();
  return 0;
}
