/*
 * Finds one font file and hands out SDL_ttf fonts opened from it, cached by size and style. The
 * shared instance is built on first use; regularPath_ is set only after the file is found and
 * SDL_ttf has started. The library owns the fonts and closes them all when the cache is full or
 * the library is destroyed.
 */
#include "engine/draw/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/log.h"

namespace tuvari {
namespace {

constexpr size_t kMaxOpenFonts = 96;

constexpr const char* kPlaces[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

bool IsFile(const std::string& path) {
  std::error_code error;
  // The error-code overload reports a missing or unreadable path as false instead of throwing.
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  const std::string path = Locate();
  if (path.empty()) {
    Log::Warning("Font DejaVu Sans not found (install fonts-dejavu-core or set TUVARI_FONT); texts are not drawn");
    return;
  }
  if (TTF_Init() != 0) {
    Log::Warning(std::string("Font engine failed: ") + TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  regularPath_ = path;
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before TTF_Quit shuts their library down.
  CloseAll();
  if (ttfStarted_) TTF_Quit();
}

void FontLibrary::CloseAll() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
}

std::string FontLibrary::Locate() {
  // A variable that names no regular file is passed over, and the fixed places are tried.
  if (const char* own = std::getenv("TUVARI_FONT"); own && IsFile(own)) return own;
  for (const char* place : kPlaces)
    if (IsFile(place)) return place;
  return {};
}

std::string FontLibrary::PathFor(bool bold, bool italic) const {
  // The sibling faces of the family; the regular face (with a synthetic style) when one is missing.
  const char* suffix = bold && italic ? "-BoldOblique" : bold ? "-Bold" : italic ? "-Oblique" : "";
  if (!*suffix) return regularPath_;
  std::filesystem::path p(regularPath_);
  // Bold turns DejaVuSans.ttf into DejaVuSans-Bold.ttf in the same folder.
  const std::string sibling = (p.parent_path() / (p.stem().string() + suffix + p.extension().string())).string();
  return IsFile(sibling) ? sibling : regularPath_;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, bool italic) {
  if (!Available()) return nullptr;
  // Clamped before the key is made, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  const auto key = std::make_tuple(pixelSize, bold, italic);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Pointers returned by earlier calls end here, so callers must not keep them across another Get.
  if (fonts_.size() >= kMaxOpenFonts) CloseAll();  // scale tweens walk through many sizes
  const std::string path = PathFor(bold, italic);
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  // A style is added just when the regular file stands in; a real bold face would otherwise be
  // thickened again.
  if (font && path == regularPath_ && (bold || italic))
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  if (!font) Log::Warning("Font " + path + " failed: " + TTF_GetError());
  // A null is stored too, so a failing font is not reopened and logged on every call.
  fonts_[key] = font;
  return font;
}

}  // namespace tuvari
