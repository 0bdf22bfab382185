#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hotupdate/version_def.h"

namespace pugi {
class xml_document;
}

namespace sweetspot {

// A "Res" element of a resource index, as its text stands.
struct ResEntry {
  // The name under which the file is fetched and stored.
  std::string Md5Filename() const { return file + "_" + md5; }
  // Whether it is well-formed: a name that leads nowhere outside the data folder and holds no
  // control character, an MD5 and a size.
  bool IsSafe() const;
  // The size as a decimal number; none when it is none.
  std::optional<std::int64_t> Size() const;

  std::string file;
  std::string size;
  std::string md5;
};

// A resource index on disk. Every edit replaces the file atomically.
class ResourceIndex {
 public:
  // Throws when the file is missing, past its bounds, or no index.
  ResourceIndex(std::string path, const VersionDef::XmlBounds& bounds);
  // The built-in one, which is only to be read.
  static ResourceIndex FromStreamingAssets(std::string_view name);
  ResourceIndex(ResourceIndex&&) noexcept;
  ResourceIndex& operator=(ResourceIndex&&) noexcept;
  ~ResourceIndex();

  std::vector<ResEntry> Entries() const;
  std::optional<ResEntry> Find(const std::string& file) const;
  // The entry whose download was under way when the index was last saved.
  std::optional<ResEntry> Downloading() const;

  // Puts the entry last, in place of the one for the same file.
  void UpdateCRIForRes(const ResEntry& entry);
  void SetAsDownloadingNode(const ResEntry& entry);
  void DeleteDownloadingNode();

 private:
  ResourceIndex(std::unique_ptr<pugi::xml_document> document, std::string path);
  void SaveCRI() const;

  std::string path_;
  std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace sweetspot
