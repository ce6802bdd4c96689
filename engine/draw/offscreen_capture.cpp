/*
 * Draws a frame into memory with SDL's software renderer and converts pictures between SDL
 * surfaces, packed RGBA bytes and image files. A capture runs FrameDrawer over a surface, copies
 * the pixels out, encodes them as PNG in memory and then writes the file. An empty picture stands
 * for failure between these steps: WritePng refuses it, so CaptureToPng needs no check of its own.
 */
#include "engine/draw/offscreen_capture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <optional>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/draw/frame_drawer.h"
#include "engine/platform/file_io.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

PixelImage FromSurface(SDL_Surface* surface) {
  PixelImage picture;
  // Converting makes a new surface, freed below; the one passed in stays the caller's to free.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(static_cast<size_t>(rgba->w * rgba->h * 4));
  // Copied row by row because a surface's pitch may be wider than its pixels, while the picture
  // has no padding: a width of 3 takes 12 bytes a row.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&picture.rgba[static_cast<size_t>(y * rgba->w * 4)], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w * 4));
  SDL_FreeSurface(rgba);
  return picture;
}

// A write-only stream that collects what SDL_image writes into a text.
SDL_RWops* OpenBytesSink(std::string& bytes) {
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) return nullptr;
  sink->type = SDL_RWOPS_UNKNOWN;
  // The stream holds only a pointer, so the string must outlive it.
  sink->hidden.unknown.data1 = &bytes;
  sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
  // Answers only a question about the current position. Writes always append, so the current
  // position and the end are both the byte count; any real move, even back to the start, is an
  // error (-1).
  sink->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    const auto* collected = static_cast<std::string*>(self->hidden.unknown.data1);
    if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("The PNG sink cannot seek");
    return static_cast<Sint64>(collected->size());
  };
  sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not bytes.
    return count;
  };
  // Frees the stream alone; the collected bytes stay with the caller.
  sink->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return sink;
}

// The picture's PNG bytes; nothing (SDL's error set) when encoding fails.
std::optional<std::string> EncodePng(const PixelImage& picture) {
  // The surface only borrows the pixels for the encoding, which reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                            picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::nullopt;
  std::string bytes;
  SDL_RWops* sink = OpenBytesSink(bytes);
  // The last argument has SDL_image close the sink, so it is not closed here.
  const bool ok = sink && IMG_SavePNG_RW(surface, sink, 1) == 0;
  SDL_FreeSurface(surface);
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace

PixelImage RenderOffscreen(Engine& engine) {
  const int width = engine.GetScreen().width, height = engine.GetScreen().height;
  PixelImage picture;
  // A screen without area gives an empty picture, with no log entry from here.
  if (width <= 0 || height <= 0) return picture;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("Off-screen surface failed: ") + SDL_GetError());
    return picture;
  }
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      FrameDrawer drawer(engine, renderer);  // its textures go before their renderer
      drawer.Draw(width, height);
    }
    // SDL may queue draw calls; presenting carries them out, so the surface is read only after
    // this.
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    picture = FromSurface(surface);
  } else {
    Log::Error(std::string("Off-screen renderer failed: ") + SDL_GetError());
  }
  // The renderer draws into this surface without owning it, so it is freed separately, on the
  // failure path too.
  SDL_FreeSurface(surface);
  return picture;
}

bool WritePng(const PixelImage& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0) {
    Log::Error("Screenshot failed: " + path + ": nothing was drawn");
    return false;
  }
  const std::optional<std::string> png = EncodePng(picture);
  if (!png) {
    Log::Error("Screenshot failed: " + path + ": " + SDL_GetError());
    return false;
  }
  // Encoded whole first, then put in place through a temporary: a full disk
  // or a file-size limit leaves no partial picture under the name.
  std::error_code error;
  if (!FileIo::WriteAtomicShared(path, *png, &error)) {
    Log::Error("Screenshot failed: " + path + ": " + error.message());
    return false;
  }
  return true;
}

// A file that cannot be loaded gives an empty picture and logs nothing, so callers tell failure by
// a width of 0.
PixelImage ReadImage(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return {};
  PixelImage picture = FromSurface(surface);
  SDL_FreeSurface(surface);
  return picture;
}

bool CaptureToPng(Engine& engine, const std::string& path) { return WritePng(RenderOffscreen(engine), path); }

}  // namespace tuvari
