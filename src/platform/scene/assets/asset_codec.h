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

// No length, time, rate or colour of an asset comes near this. A number beyond it, or one that is
// no number, would put what it places out of sight.
inline constexpr double kLargestAssetNumber = 1e6;

// Both throw std::runtime_error, with the fault in a few words ("is cut or malformed", "holds the
// number nan"), for bytes that are cut or malformed and for a number beyond kLargestAssetNumber.
Bytes EncodeAsset(AssetData data);
AssetData DecodeAsset(ByteView bytes);
// The same, but the bytes of a picture or a sound are a part of `bytes`, which they then hold.
AssetData DecodeAssetInPlace(const SharedBytes& bytes);

}  // namespace sweetspot
