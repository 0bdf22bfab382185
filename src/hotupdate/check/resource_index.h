#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace sweetspot {

// A "Res" element of a resource index, as its text stands.
struct ResEntry {
  // The name under which the file is fetched and stored.
  std::string Md5Filename() const { return file + "_" + md5; }
  // Whether it is well-formed, and so names nothing outside the data folder.
  bool IsSafe() const;

  std::string file;
  std::string size;
  std::string md5;
};

// A resource index on disk. Every edit replaces the file atomically.
class ResourceIndex {
 public:
  // Throws when the file is missing or is no index.
  explicit ResourceIndex(std::string path);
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
  void SaveCRI() const;

  std::string path_;
  std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace sweetspot
