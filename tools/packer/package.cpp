/*
 * Collects the files of a package in memory and then brings a folder on disk in line with them.
 * Bundles and plain files all pass through AddFile, which refuses a path that is already taken,
 * and AddBundle also records what each bundle needs. Finish checks those needs, adds the manifest,
 * the index and the built-in bundle in that order, and gives the files away. WritePackage removes
 * what is stale before it writes.
 */
#include "packer/package.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "hotupdate/version_def.h"
#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/package_layout.h"

namespace sweetspot {
namespace {

namespace fs = std::filesystem;

std::string BundleFile(std::string_view bundle) {
  return PackageLayout::BundleFolder() + "/" + std::string(bundle);
}

Bytes ResourceIndex(const PackageFiles& files) {
  pugi::xml_document index;
  pugi::xml_node resources = index.append_child("Root").append_child("Resources");
  for (const auto& [path, content] : files) {
    // The version file is left out of the index. The index does not list itself either, as it is
    // built before it is added.
    if (path == VersionDef::VERSION_XML) continue;
    // The map is sorted by path, so the same files give the same index in whatever order they were
    // added.
    pugi::xml_node entry = resources.append_child("Res");
    entry.append_attribute("file") = path.c_str();
    entry.append_attribute("size") = content.size();
    entry.append_attribute("md5") = Md5::Of(content).c_str();
  }
  std::ostringstream text;
  index.save(text, "  ", pugi::format_default | pugi::format_no_declaration);
  return ToBytes(text.view());
}

// Removes the files that are not listed, and the folders that this leaves empty.
void RemoveStale(const fs::path& folder, const fs::path& root, const PackageFiles& files) {
  // The listing is read to its end first, because removing entries during the iteration could
  // affect what it still returns.
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
  for (const fs::directory_entry& entry : entries) {
    // A link to a folder is not entered but treated like a file, so removing it leaves its target
    // alone.
    if (entry.is_directory() && !entry.is_symlink()) {
      RemoveStale(entry, root, files);
      // Checked after the recursion, which may just have emptied the folder.
      if (fs::is_empty(entry)) fs::remove(entry);
    } else if (!files.contains(entry.path().lexically_relative(root).generic_string())) {
      fs::remove(entry);
    }
  }
}

void WriteIfChanged(const fs::path& path, const Bytes& content) {
  // Leaves the file's time of change as it was when the content is the same.
  if (Files::Exists(path) && Files::Read(path) == content) return;
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing brings write errors to light before the check below; the destructor would swallow
  // them.
  file << AsText(content) << std::flush;
  if (!file) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace

Package::Package() : builtIn_(std::string(BuiltIn::kBundleFile)) {}

AssetRef Package::RefTo(std::string_view loadPath) {
  const std::string bundle = PackageLayout::BundleOf(loadPath);
  return {.bundle = bundle, .name = PackageLayout::AssetOf(bundle)};
}

// Asks the manifest, so plain files, built-in resources and the manifest's own bundle do not
// count.
bool Package::Has(std::string_view loadPath) const {
  return manifest_.dependencies.contains(RefTo(loadPath).bundle);
}

const Bytes& Package::BundleWith(std::string_view loadPath) const {
  const auto found = files_.find(BundleFile(RefTo(loadPath).bundle));
  if (found == files_.end()) {
    throw std::invalid_argument(fmt::format("The package has no \"{}\"", loadPath));
  }
  return found->second;
}

void Package::Refuse(const AssetRef& reference, std::string_view problem) {
  throw std::invalid_argument(
      fmt::format("{}: the asset {} {}", BundleFile(reference.bundle), reference.name, problem));
}

void Package::CheckPicture(const AssetRef& reference, const TextureData& picture) {
  const std::optional<Bitmap> decoded = DecodeImage(picture.image);
  if (!decoded) Refuse(reference, "is a picture that cannot be decoded");
  // The sizes must match exactly, since the data states them apart from the encoded image.
  if (decoded->width != picture.width || decoded->height != picture.height) {
    Refuse(reference, fmt::format("is a picture of {}x{}, not {}x{}", decoded->width,
                                  decoded->height, picture.width, picture.height));
  }
}

void Package::AddFile(const std::string& path, Bytes content) {
  // The version check puts these paths between single quotes.
  if (path.find('\'') != path.npos) {
    throw std::invalid_argument(fmt::format("The path \"{}\" holds an apostrophe", path));
  }
  // emplace never overwrites, so the content that came first is still there when this throws.
  if (!files_.emplace(path, std::move(content)).second) {
    throw std::invalid_argument(fmt::format("The package gets \"{}\" twice", path));
  }
}

void Package::AddBundle(const std::string& name, const BundleWriter& bundle) {
  // Comes first so that a name given twice throws before its recorded dependencies are replaced.
  AddFile(BundleFile(name), bundle.Finish());
  manifest_.dependencies[name] = bundle.Dependencies();
}

void Package::AddManifest() {
  // This can be checked only at the end, because a bundle may be added before the ones that it
  // needs.
  for (const auto& [bundle, needs] : manifest_.dependencies) {
    for (const std::string& needed : needs) {
      if (manifest_.dependencies.contains(needed)) continue;
      throw std::invalid_argument(fmt::format("\"{}\" needs the missing \"{}\"", bundle, needed));
    }
  }
  const std::string name(PackageLayout::kPlatform);
  BundleWriter bundle(name);
  bundle.Add(std::string(PackageLayout::kManifestAsset), manifest_);
  // Added as a file and not through AddBundle, so the manifest does not list its own bundle.
  AddFile(BundleFile(name), bundle.Finish());
}

PackageFiles Package::Finish() && {
  AddManifest();
  // The index lists what an update can replace, so the built-in resources come after it.
  AddFile(VersionDef::RES_INDEX_XML, ResourceIndex(files_));
  AddFile(std::string(BuiltIn::kBundleFile), builtIn_.Finish());
  return std::move(files_);
}

void WritePackage(const PackageFiles& files, const std::string& folder) {
  const fs::path assets = fs::path(folder) / "assets";
  fs::create_directories(assets);
  // Must run before the writing: where a file "a" gives way to "a/b", the old file would block the
  // new folder.
  RemoveStale(assets, assets, files);
  for (const auto& [path, content] : files) WriteIfChanged(assets / path, content);
}

}  // namespace sweetspot
