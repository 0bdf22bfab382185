#include "platform/scene/assets/bundle_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <zlib.h>

#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/bundle.h"

namespace sweetspot {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The CRC-32 that PNG chunks carry. A chunk is far below zlib's largest length.
std::uint32_t Crc32(ByteView bytes) {
  return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// A picture is checked without decoding it: each of its chunks must be whole, by its own checksum,
// from the header, which gives the size that the texture states, to the end chunk, which closes
// the file. Only a packer that wrote a broken picture gets past this.
void CheckPicture(const TextureData& picture, std::string_view asset) {
  const auto fault = [&](std::string_view problem) {
    return std::runtime_error(fmt::format("the picture {} {}", asset, problem));
  };
  ByteView rest = picture.image;
  if (!std::ranges::equal(rest.first(std::min(rest.size(), kPngSignature.size())), kPngSignature))
    throw fault("is no PNG");
  rest = rest.subspan(kPngSignature.size());
  bool first = true;
  for (;;) {
    // Length, type, data and checksum.
    if (rest.size() < 12) throw fault("is cut short");
    const std::size_t length = BigEndian<std::uint32_t>(rest);
    if (length > rest.size() - 12) throw fault("is cut short");
    const ByteView typed = rest.subspan(4, 4 + length);
    if (Crc32(typed) != BigEndian<std::uint32_t>(rest.subspan(8 + length)))
      throw fault("is damaged");
    const std::string_view type = AsText(typed.first(4));
    if (std::exchange(first, false)) {
      if (type != "IHDR" || length < 8) throw fault("has no header");
      const int width = static_cast<int>(BigEndian<std::uint32_t>(typed.subspan(4)));
      const int height = static_cast<int>(BigEndian<std::uint32_t>(typed.subspan(8)));
      if (width != picture.width || height != picture.height) {
        throw fault(
            fmt::format("is {}x{}, not {}x{}", width, height, picture.width, picture.height));
      }
    }
    rest = rest.subspan(12 + length);
    if (type == "IEND") break;
  }
  if (!rest.empty()) throw fault("goes on past its end");
}

}  // namespace

std::optional<ManifestData> CheckBundle(ByteView bytes, std::string_view name,
                                        std::string_view asset) {
  const StoredBundle stored = StoredBundle::Read(bytes);
  if (stored.name != name) {
    throw std::runtime_error(fmt::format("the bundle calls itself \"{}\"", stored.name));
  }
  if (!asset.empty() && !stored.assets.contains(std::string(asset))) {
    throw std::runtime_error(fmt::format("the bundle holds no {}", asset));
  }

  std::optional<ManifestData> manifest;
  for (const auto& [entry, content] : stored.assets) {
    AssetData data;
    try {
      data = DecodeAsset(content);
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error(fmt::format("the asset {} {}", entry, fault.what()));
    }
    if (const auto* picture = std::get_if<TextureData>(&data)) CheckPicture(*picture, entry);
    if (auto* found = std::get_if<ManifestData>(&data); found && entry == asset) {
      manifest = std::move(*found);
    }
  }
  return manifest;
}

}  // namespace sweetspot
