#pragma once

#include <optional>
#include <string>

#include "platform/core/bitmap.h"

namespace sweetspot {

// A PNG, a JPEG or the first frame of a GIF; none for anything else.
std::optional<Bitmap> DecodeImage(ByteView bytes);

// Both throw on failure.
Bytes EncodePng(const Bitmap& bitmap);
void SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace sweetspot
