#include "platform/device/image_codec.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>

namespace sweetspot {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kPixelSize = 4;

SDL_Surface* Load(SDL_RWops* stream) {
  if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
  if (IMG_isJPG(stream)) return IMG_LoadJPG_RW(stream);
  if (IMG_isGIF(stream)) return IMG_LoadGIF_RW(stream);
  return nullptr;
}

// It shares the bitmap's pixels.
Surface SurfaceOver(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                             bitmap.width, bitmap.height, 8 * kPixelSize,
                                             bitmap.width * kPixelSize, SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace

std::optional<Bitmap> DecodeImage(ByteView bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                      SDL_RWclose);
  if (!stream) return std::nullopt;
  const Surface loaded(Load(stream.get()), SDL_FreeSurface);
  if (!loaded) return std::nullopt;

  // Converted straight into the result: each copy of an atlas is 16 MiB.
  Bitmap bitmap{loaded->w, loaded->h, Bytes(std::size_t{kPixelSize} * loaded->w * loaded->h)};
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(loaded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

Bytes EncodePng(const Bitmap& bitmap) {
  const Surface surface = SurfaceOver(bitmap);
  // SDL's memory streams do not grow; this is room for pixels that cannot be compressed at all.
  Bytes png(bitmap.pixels.size() * 3 / 2 + 1024);
  const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
  }
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  const Bytes png = EncodePng(bitmap);
  if (!(std::ofstream(file, std::ios::binary) << AsText(png) << std::flush)) {
    throw std::runtime_error("Cannot write " + file);
  }
}

}  // namespace sweetspot
