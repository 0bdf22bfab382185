/*
 * Reads bundles from archive bytes and builds their assets on demand. FromMemory keeps the entries
 * in their stored form and registers the bundle by name; Load decodes an entry on the first
 * request and hands out the same asset from then on. Building a template or a material follows its
 * references through Resolve, which looks in that registry, so the bundles they name must have
 * been read and still be held. FromMemory and Load report or log damage instead of throwing.
 */
#include "platform/scene/assets/bundle.h"

#include <fmt/core.h>

#include <functional>
#include <iterator>
#include <stdexcept>

#include "platform/core/engine_log.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/assets/zip_archive.h"

namespace sweetspot {
namespace {

// Weak, so that the registry finds a bundle only while someone else holds it.
struct LoadedBundles {
  std::map<std::string, std::weak_ptr<Bundle>> byName;
};

struct BuiltInBundle {
  // The pointer stays null when the file is missing or cannot be read, and BuiltIn::Load then
  // gives null.
  BuiltInBundle() {
    const auto bytes = Runtime::Get<Device>().Java().ReadAsset(BuiltIn::kBundleFile);
    if (bytes) bundle = Bundle::FromMemory(std::move(*bytes));
  }

  std::shared_ptr<Bundle> bundle;
};

// The bundle of the entries that `read` gives, with a fault of the archive told in the bundle's
// words.
StoredBundle OfEntries(const std::function<ZipArchive::SharedEntries()>& read) {
  ZipArchive::SharedEntries entries;
  try {
    entries = read();
  } catch (const std::runtime_error&) {
    throw std::runtime_error("the archive is cut or corrupt");
  }
  // Taken out so that the name does not end up among the assets; an archive without it is refused.
  const auto name = entries.extract(kBundleNameEntry);
  if (!name) throw std::runtime_error("the archive is no bundle");
  return {.name = std::string(AsText(name.mapped())), .assets = std::move(entries)};
}

}  // namespace

StoredBundle StoredBundle::Read(ByteView bytes) {
  return OfEntries([&] {
    ZipArchive::Entries copies = ZipArchive::Read(bytes);
    return ZipArchive::SharedEntries(std::make_move_iterator(copies.begin()),
                                     std::make_move_iterator(copies.end()));
  });
}

StoredBundle StoredBundle::ReadInPlace(const SharedBytes& file) {
  return OfEntries([&] { return ZipArchive::ReadInPlace(file); });
}

std::shared_ptr<Bundle> Bundle::FromMemory(const SharedBytes& bytes, const std::string& file) {
  try {
    StoredBundle stored = StoredBundle::ReadInPlace(bytes);
    const auto bundle = std::make_shared<Bundle>();
    bundle->name_ = std::move(stored.name);
    for (auto& [assetName, asset] : stored.assets)
      bundle->entries_[assetName].stored = std::move(asset);
    // A bundle read later under the same name takes this place; the earlier one lives on with its
    // holders.
    Runtime::Get<LoadedBundles>().byName[bundle->name_] = bundle;
    return bundle;
  } catch (const std::runtime_error& error) {
    if (file.empty()) {
      EngineLog::Error(fmt::format("Cannot read a bundle: {0}", error.what()));
    } else {
      BundleDamage::Report(file, error.what());
    }
    return nullptr;
  }
}

std::shared_ptr<Asset> Bundle::Resolve(const AssetRef& reference) {
  // An unknown name adds an empty weak pointer, which locks to null like that of a bundle already
  // gone.
  const auto bundle = Runtime::Get<LoadedBundles>().byName[reference.bundle].lock();
  if (auto asset = bundle ? bundle->Load(reference.name) : nullptr) return asset;
  throw std::runtime_error(
      fmt::format("The asset {0} of {1} is not loaded", reference.name, reference.bundle));
}

std::shared_ptr<Asset> Bundle::Load(std::string_view assetName) {
  const auto found = entries_.find(assetName);
  if (found == entries_.end()) return nullptr;
  Entry& entry = found->second;
  // With no stored bytes left there is nothing to build: the asset is the one made earlier, or
  // null if that failed.
  if (entry.stored.empty()) return entry.asset;
  try {
    // The bytes are taken out before building, so a damaged asset is reported once and gives null
    // afterwards. This also ends cycles: a reference back to this entry finds null instead of
    // building it again.
    entry.asset = Build(std::exchange(entry.stored, {}));
    entry.asset->name = assetName;
    entry.asset->bundle = name_;
    entry.asset->nameInBundle = assetName;
  } catch (const std::exception& error) {
    BundleDamage::Report(name_, fmt::format("the asset {0} {1}", assetName, error.what()));
  }
  return entry.asset;
}

template <class T>
std::shared_ptr<T> Bundle::Follow(const AssetRef& reference) {
  std::shared_ptr<Asset> asset;
  Guarded([&] {
    asset = Resolve({reference.bundle.empty() ? name_ : reference.bundle, reference.name});
  });
  // An asset of another kind than T turns into null here.
  return std::dynamic_pointer_cast<T>(asset);
}

std::shared_ptr<Asset> Bundle::Build(const SharedBytes& stored) {
  AssetData data = DecodeAssetInPlace(stored);
  if (auto* tree = std::get_if<TemplateData>(&data)) {
    return std::make_shared<Template>(
        std::move(*tree), [this](const AssetRef& material) { return Follow<Material>(material); });
  }
  if (const auto* look = std::get_if<MaterialData>(&data)) {
    const auto material = std::make_shared<Material>();
    material->style = look->style;
    for (const auto& [property, color] : look->colors) material->SetColor(property, color);
    for (const auto& [property, value] : look->floats) material->SetFloat(property, value);
    // Following a reference loads the texture as well if nothing has asked for it yet.
    for (const auto& [property, texture] : look->textures) {
      material->SetTexture(property, Follow<Texture>(texture));
    }
    return material;
  }
  if (auto* picture = std::get_if<TextureData>(&data)) {
    return std::make_shared<Texture>(std::move(*picture));
  }
  if (auto* sound = std::get_if<SoundData>(&data)) {
    return std::make_shared<SoundClip>(std::move(*sound));
  }
  if (auto* manifest = std::get_if<ManifestData>(&data)) {
    return std::make_shared<BundleManifest>(std::move(*manifest));
  }
  // The other kinds have returned above, so only plain bytes are left.
  return std::make_shared<DataAsset>(std::get<Bytes>(std::move(data)));
}

std::shared_ptr<Asset> BuiltIn::Load(std::string_view path) {
  const auto& bundle = Runtime::Get<BuiltInBundle>().bundle;
  return bundle ? bundle->Load(path) : nullptr;
}

}  // namespace sweetspot
