/*
 * Draws an SVG into a bitmap of straight RGBA pixels. The size is settled first, then librsvg
 * draws through cairo right into the bitmap's own memory, and two passes rework the pixels in
 * place. The order of the passes matters, as the second copies colours that the first has
 * converted.
 */
#include "packer/svg.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>

#include "packer/content_fault.h"
#include "platform/core/owned.h"

namespace sweetspot {
namespace {

constexpr int kLargestSide = 8192;

[[noreturn]] void Fail(const ContentFile& svg, GError* error) {
  // Frees the error as the throw leaves the function, after the fault has been built from its
  // message. The error must not be null.
  const Owned<GError, g_error_free> owned(error);
  throw ContentFault(svg.path, "", error->message);
}

Bitmap EmptyCanvas(const ContentFile& svg, RsvgHandle& picture, float scale) {
  double width = 0;
  double height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(&picture, &width, &height)) {
    gboolean hasBox = false;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(&picture, nullptr, nullptr, nullptr, nullptr, &hasBox,
                                         &box);
    if (!hasBox) throw ContentFault(svg.path, "", "the picture needs a size or a viewBox");
    width = box.width;
    height = box.height;
  }
  // 24 units at scale 2 give 48 pixels, while 0.2 units round to 0 and are refused. The limits are
  // tested before the casts, because a double beyond the range of int has no defined result.
  width = std::round(width * scale);
  height = std::round(height * scale);
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
    throw ContentFault(svg.path, "", "the picture is empty or too large");
  }
  return {static_cast<int>(width), static_cast<int>(height),
          Bytes(static_cast<std::size_t>(width * height * 4))};
}

// Cairo leaves premultiplied ARGB words.
void ToStraightRgba(Bitmap& bitmap) {
  for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
    std::uint8_t* pixel = &bitmap.pixels[at];
    std::uint32_t argb = 0;
    // Takes the whole word out first, since the loop overwrites its bytes.
    std::memcpy(&argb, pixel, 4);
    const std::uint32_t alpha = argb >> 24;
    // Avoids a division by 0.
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // Half of alpha is added to round to the nearest value: a channel of 64 at alpha 128 becomes
      // (16320 + 64) / 128 = 128.
      pixel[channel] = ((argb >> (16 - 8 * channel) & 255) * 255 + alpha / 2) / alpha;
    }
    pixel[3] = alpha;
  }
}

void BleedIntoClearPixels(Bitmap& bitmap) {
  const auto pixel = [&](int x, int y) { return &bitmap.pixels[(y * bitmap.width + x) * 4]; };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // A filled pixel keeps its alpha of 0 and so never passes its colour on; the colour spreads
      // by one pixel only, whatever the order of the loops.
      if (pixel(x, y)[3] != 0) continue;
      const std::uint8_t* densest = pixel(x, y);
      for (int v = std::max(y - 1, 0); v < std::min(y + 2, bitmap.height); ++v) {
        for (int u = std::max(x - 1, 0); u < std::min(x + 2, bitmap.width); ++u) {
          if (pixel(u, v)[3] > densest[3]) densest = pixel(u, v);
        }
      }
      // With no painted neighbour, densest is the pixel itself, and memcpy does not allow such an
      // overlap.
      std::memmove(pixel(x, y), densest, 3);
    }
  }
}

}  // namespace

Bitmap RasterizeSvg(const ContentFile& svg, float scale) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> picture(
      rsvg_handle_new_from_data(AsBytes(svg.text).data(), svg.text.size(), &error));
  if (!picture) Fail(svg, error);

  Bitmap bitmap = EmptyCanvas(svg, *picture, scale);
  {
    // The surface borrows the bitmap's memory, so the block ends its life before the pixels are
    // reworked.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width),
                                 static_cast<double>(bitmap.height)};
    // The viewport spans the whole bitmap, which is how the scale reaches the drawing.
    if (!rsvg_handle_render_document(picture.get(), painter.get(), &viewport, &error)) {
      Fail(svg, error);
    }
    cairo_surface_flush(surface.get());
  }
  ToStraightRgba(bitmap);
  BleedIntoClearPixels(bitmap);
  return bitmap;
}

}  // namespace sweetspot
