#pragma once

#include <variant>

#include "platform/scene/assets/bundle_manifest.h"
#include "platform/scene/assets/template_data.h"
#include "platform/scene/sound/sound_clip.h"

namespace sweetspot {

// An asset as a bundle stores it: the index of its kind, then its fields in order, little-endian,
// each list behind its length.
using AssetData =
    std::variant<Bytes, TemplateData, MaterialData, TextureData, SoundData, ManifestData>;

// The entry of a bundle's archive that holds the bundle's own name.
inline constexpr char kBundleNameEntry[] = ".name";

Bytes EncodeAsset(AssetData data);
// Throws std::runtime_error when the bytes are cut or malformed.
AssetData DecodeAsset(ByteView bytes);

}  // namespace sweetspot
