/*
 * Turns asset data into the entries of a zip archive, all held in memory. Adding a template or
 * material first notes the other bundles that it refers to; then the data is encoded and stored
 * under the asset's name. Finish adds the bundle's own name and writes the archive. Entries and
 * dependencies are kept in sorted containers, so the order of the Add calls does not show.
 */
#include "platform/scene/assets/bundle_writer.h"

#include <stdexcept>

#include "platform/scene/assets/asset_codec.h"
#include "platform/scene/assets/zip_archive.h"

namespace sweetspot {
namespace {

// A component names an asset by a record {bundle, name}.
void CollectReferences(const Property& property, std::vector<AssetRef>& references) {
  // The search goes on into a matching record's own items too, so a reference nested in lists at
  // any depth is found.
  if (property["bundle"] && property["name"]) {
    references.push_back({property["bundle"].text, property["name"].text});
  }
  for (const Property& item : property.items) CollectReferences(item, references);
}

}  // namespace

void BundleWriter::Add(const std::string& assetName, const TemplateData& data) {
  std::vector<AssetRef> references;
  for (const NodeData& node : data.nodes) {
    for (const MeshViewData& view : node.meshViews) references.push_back(view.material);
    for (const EmitterData& emitter : node.emitters) references.push_back(emitter.material);
    for (const ComponentData& each : node.components)
      CollectReferences(each.properties, references);
    if (node.sprite) references.push_back(node.sprite->material);
  }
  for (const AssetRef& reference : references) DependOn(reference);
  Store(assetName, EncodeAsset(data));
}

void BundleWriter::Add(const std::string& assetName, const MaterialData& data) {
  for (const auto& [property, texture] : data.textures) DependOn(texture);
  Store(assetName, EncodeAsset(data));
}

void BundleWriter::Add(const std::string& assetName, const TextureData& data) {
  Store(assetName, EncodeAsset(data));
}

void BundleWriter::Add(const std::string& assetName, const SoundData& data) {
  Store(assetName, EncodeAsset(data));
}

void BundleWriter::Add(const std::string& assetName, const ManifestData& data) {
  Store(assetName, EncodeAsset(data));
}

void BundleWriter::Add(const std::string& assetName, ByteView data) {
  Store(assetName, EncodeAsset(Bytes(data.begin(), data.end())));
}

std::vector<std::string> BundleWriter::Dependencies() const {
  return {dependencies_.begin(), dependencies_.end()};
}

Bytes BundleWriter::Finish() const {
  // A copy, so the writer stays as it was and can take more assets and finish again.
  ZipArchive::Entries entries = entries_;
  entries[kBundleNameEntry] = ToBytes(name_);
  return ZipArchive::Write(entries);
}

void BundleWriter::Store(const std::string& assetName, Bytes content) {
  // A taken name leaves the earlier asset untouched.
  if (!entries_.emplace(assetName, std::move(content)).second) {
    throw std::invalid_argument(name_ + " already has an asset " + assetName);
  }
}

void BundleWriter::DependOn(const AssetRef& reference) {
  // In a bundle "ui", a reference to "ui" or to no bundle adds nothing, while one to "fx" adds
  // "fx".
  if (!reference.bundle.empty() && reference.bundle != name_)
    dependencies_.insert(reference.bundle);
}

}  // namespace sweetspot
