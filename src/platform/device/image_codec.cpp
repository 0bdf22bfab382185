#include "platform/device/image_codec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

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

std::size_t RowSize(int width) { return std::size_t{kPixelSize} * width; }

// Any picture that SDL can read, decoded whole and converted straight into the result.
std::optional<Bitmap> DecodeWhole(ByteView bytes) {
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                      SDL_RWclose);
  if (!stream) return std::nullopt;
  const Surface loaded(Load(stream.get()), SDL_FreeSurface);
  if (!loaded) return std::nullopt;

  Bitmap bitmap{loaded->w, loaded->h, Bytes(RowSize(loaded->w) * loaded->h)};
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(loaded.get(), nullptr, SurfaceOver(bitmap).get(), nullptr) != 0) {
    return std::nullopt;
  }
  return bitmap;
}

}  // namespace

// A PNG of eight bits a channel, with or without alpha, read a row at a time. libpng reports
// faults by a long jump, so every call into it sits behind a setjmp in a function that holds no
// object with a destructor. Others, such as palettes or interlacing, are left to SDL, so that
// every picture comes out exactly as SDL would decode it.
class ImageRows::Png {
 public:
  // Null for any other picture.
  static std::unique_ptr<Png> Open(ByteView bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return nullptr;
    std::unique_ptr<Png> png(new Png(bytes));
    if (!png->png_ || !png->info_ || !png->ReadHeader()) return nullptr;
    return png;
  }

  ~Png() { png_destroy_read_struct(&png_, &info_, nullptr); }

  int Width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
  int Height() const { return static_cast<int>(png_get_image_height(png_, info_)); }

  // Fills every row of the band, or returns false.
  bool Read(Bitmap& band) {
    if (setjmp(png_jmpbuf(png_))) return false;
    for (int row = 0; row < band.height; ++row) {
      png_read_row(png_, band.pixels.data() + RowSize(band.width) * row, nullptr);
    }
    return true;
  }

 private:
  explicit Png(ByteView bytes)
      : bytes_(bytes),
        png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &Fail, &Ignore)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {
    if (png_) png_set_read_fn(png_, this, &ReadBytes);
  }

  bool ReadHeader() {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_info(png_, info_);
    const int type = png_get_color_type(png_, info_);
    if (png_get_bit_depth(png_, info_) != 8 ||
        png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE ||
        png_get_valid(png_, info_, PNG_INFO_tRNS) != 0) {
      return false;
    }
    if (type == PNG_COLOR_TYPE_RGB) {
      png_set_filler(png_, 0xff, PNG_FILLER_AFTER);
    } else if (type != PNG_COLOR_TYPE_RGB_ALPHA) {
      return false;
    }
    png_read_update_info(png_, info_);
    return true;
  }

  [[noreturn]] static void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
  static void Ignore(png_structp, png_const_charp) {}

  static void ReadBytes(png_structp png, png_bytep into, std::size_t count) {
    Png& self = *static_cast<Png*>(png_get_io_ptr(png));
    if (count > self.bytes_.size() - self.position_) png_error(png, "The picture is cut short");
    std::memcpy(into, self.bytes_.data() + self.position_, count);
    self.position_ += count;
  }

  ByteView bytes_;
  std::size_t position_ = 0;
  png_structp png_;
  png_infop info_;
};

std::optional<ImageRows> ImageRows::Open(ByteView bytes) {
  if (std::unique_ptr<Png> png = Png::Open(bytes)) {
    ImageRows rows(png->Width(), png->Height());
    rows.source_ = std::move(png);
    return rows;
  }
  std::optional<Bitmap> whole = DecodeWhole(bytes);
  if (!whole) return std::nullopt;
  ImageRows rows(whole->width, whole->height);
  rows.source_ = std::move(*whole);
  return rows;
}

ImageRows ImageRows::Over(const Bitmap& bitmap) {
  ImageRows rows(bitmap.width, bitmap.height);
  rows.source_ = &bitmap;
  return rows;
}

ImageRows::ImageRows(int width, int height) : width_(width), height_(height) {}

ImageRows::ImageRows(ImageRows&&) noexcept = default;

ImageRows& ImageRows::operator=(ImageRows&&) noexcept = default;

ImageRows::~ImageRows() = default;

std::optional<Bitmap> ImageRows::Next(int count) {
  count = std::clamp(count, 0, RowsLeft());
  const int first = std::exchange(nextRow_, nextRow_ + count);
  if (auto* owned = std::get_if<Bitmap>(&source_); owned && count == height_) {
    return std::exchange(*owned, {});
  }
  Bitmap band{width_, count, Bytes(RowSize(width_) * count)};
  if (auto* png = std::get_if<std::unique_ptr<Png>>(&source_)) {
    if (!(*png)->Read(band)) {
      nextRow_ = height_;
      source_ = {};
      return std::nullopt;
    }
  } else {
    const Bitmap& whole = std::holds_alternative<Bitmap>(source_)
                              ? std::get<Bitmap>(source_)
                              : *std::get<const Bitmap*>(source_);
    const auto start = whole.pixels.begin() + static_cast<std::ptrdiff_t>(RowSize(width_) * first);
    std::copy(start, start + static_cast<std::ptrdiff_t>(band.pixels.size()), band.pixels.begin());
  }
  // What has been handed over is let go of at once.
  if (RowsLeft() == 0) source_ = {};
  return band;
}

std::optional<Bitmap> DecodeImage(ByteView bytes) {
  std::optional<ImageRows> rows = ImageRows::Open(bytes);
  if (!rows) return std::nullopt;
  return rows->Next(rows->Height());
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
