#pragma once
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace tuvari {

// The interface font (DejaVu Sans), found at run time and opened once per
// pixel size and style. One per process, main thread only. When the font
// cannot be found every lookup gives null and texts are measured by estimate.
class FontLibrary {
 public:
  static FontLibrary& Shared();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool Available() const { return !regularPath_.empty(); }
  const std::string& RegularPath() const { return regularPath_; }
  // The font at a pixel size (clamped to 1..512); null when unavailable.
  TTF_Font* Get(int pixelSize, bool bold = false, bool italic = false);

  // Where DejaVu Sans is: $TUVARI_FONT when it names a file, else the usual
  // fonts-dejavu-core places. Empty when none exists.
  static std::string Locate();

 private:
  FontLibrary();
  std::string PathFor(bool bold, bool italic) const;
  void CloseAll();

  std::string regularPath_;
  bool ttfStarted_ = false;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
};

}  // namespace tuvari
