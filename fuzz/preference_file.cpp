// prefs.json as the store opens it at start-up; then saved and opened again:
// whatever the store kept must read back unchanged.
#include <filesystem>
#include <fstream>

#include "engine/platform/preference_store.h"
#include "fuzz/support/fuzz_support.h"
#include "tests/support/temp_dir.h"

using namespace tuvari;

namespace {

// The process's folder for the file, removed at exit (scripts/fuzz.sh puts
// temporary folders in memory where it can).
const std::filesystem::path& Folder() {
  static const testing::TempDir folder;
  return folder.Path();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  Folder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::EmptyFolder(Folder());
  const std::filesystem::path file = Folder() / "prefs.json";
  WriteFile(file, fuzz::Text(data, size));

  std::string first;
  {
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenFile(file);
    first = store->ToJson();
    // A change and its undo, so that the save writes the file.
    store->SetInt("fuzz.probe", 1);
    store->DeleteKey("fuzz.probe");
    if (!store->Save()) fuzz::Fail("the store could not be saved", first);
  }
  const std::string second = PreferenceStore::OpenFile(file)->ToJson();
  if (first != second) fuzz::Fail("a saved store reads back different", first, second);
  return 0;
}
