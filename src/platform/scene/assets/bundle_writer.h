#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/bytes.h"

namespace sweetspot {

struct AssetRef;
struct ManifestData;
struct MaterialData;
struct SoundData;
struct TemplateData;
struct TextureData;

// Makes the bytes of a Bundle. The same assets always give the same bytes. It needs no Runtime.
class BundleWriter {
 public:
  // `name` is what the manifest and the AssetRefs of other bundles call it.
  explicit BundleWriter(std::string name) : name_(std::move(name)) {}

  // Each throws when the bundle already has an asset of that name.
  void Add(const std::string& assetName, const TemplateData& data);
  void Add(const std::string& assetName, const MaterialData& data);
  void Add(const std::string& assetName, const TextureData& data);
  void Add(const std::string& assetName, const SoundData& data);
  void Add(const std::string& assetName, const ManifestData& data);
  // Loads as a DataAsset.
  void Add(const std::string& assetName, ByteView data);

  // The other bundles that the added templates and materials refer to, sorted.
  std::vector<std::string> Dependencies() const;
  Bytes Finish() const;

 private:
  void Store(const std::string& assetName, Bytes content);
  void DependOn(const AssetRef& reference);

  std::string name_;
  std::map<std::string, Bytes> entries_;
  std::set<std::string> dependencies_;
};

}  // namespace sweetspot
