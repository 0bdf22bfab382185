#pragma once

#include <optional>
#include <string_view>

#include "platform/core/bytes.h"
#include "platform/scene/assets/bundle_manifest.h"

namespace sweetspot {

// Reads a bundle as a load will, and further: every entry of the archive and its checksum, every
// asset, and every picture, by the checksums of its own chunks and without decoding it, which
// would take long and hold the whole of a large one. The bundle must call itself `name` and,
// unless `asset` is empty, hold an asset of that name. Throws std::runtime_error with the fault in
// a few words, such as "the archive is cut or corrupt". Gives the manifest when `asset` is one. It
// needs no Runtime.
std::optional<ManifestData> CheckBundle(ByteView bytes, std::string_view name,
                                        std::string_view asset = {});

}  // namespace sweetspot
