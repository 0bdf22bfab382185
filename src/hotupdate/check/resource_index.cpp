#include "hotupdate/check/resource_index.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <pugixml.hpp>

#include "hotupdate/version_def.h"
#include "platform/core/text.h"

namespace sweetspot {
namespace {

constexpr char kRoot[] = "Root";
constexpr char kDownloading[] = "Downloading";
constexpr char kRes[] = "Res";

pugi::xml_node Resources(const pugi::xml_document& index) {
  return index.child(kRoot).child("Resources");
}

pugi::xml_node NodeFor(const pugi::xml_document& index, const std::string& file) {
  return Resources(index).find_child_by_attribute(kRes, "file", file.c_str());
}

std::optional<ResEntry> Read(pugi::xml_node node) {
  if (!node) return std::nullopt;
  return ResEntry{node.attribute("file").value(), node.attribute("size").value(),
                  node.attribute("md5").value()};
}

void Append(pugi::xml_node parent, const ResEntry& entry) {
  pugi::xml_node node = parent.append_child(kRes);
  node.append_attribute("file") = entry.file.c_str();
  node.append_attribute("size") = entry.size.c_str();
  node.append_attribute("md5") = entry.md5.c_str();
}

}  // namespace

bool ResEntry::IsSafe() const {
  constexpr auto kNowhere = std::string::npos;
  const bool control =
      std::ranges::any_of(file, [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
  return !file.starts_with('/') && file.find("..") == kNowhere &&
         file.find_first_of("\\'") == kNowhere && !control && md5.size() == VersionDef::MD5Len &&
         md5.find_first_not_of("0123456789abcdef") == kNowhere && Size().has_value();
}

std::optional<std::int64_t> ResEntry::Size() const {
  if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return ParseInt64(size);
}

ResourceIndex::ResourceIndex(std::string path, const VersionDef::XmlBounds& bounds)
    : ResourceIndex(
          std::make_unique<pugi::xml_document>(VersionDef::LoadXmlDocFromFile(path, bounds)),
          path) {}

ResourceIndex::ResourceIndex(std::unique_ptr<pugi::xml_document> document, std::string path)
    : path_(std::move(path)), document_(std::move(document)) {
  if (!Resources(*document_)) throw std::runtime_error(path_ + " is no resource index");
}

ResourceIndex ResourceIndex::FromStreamingAssets(std::string_view name) {
  return {std::make_unique<pugi::xml_document>(VersionDef::LoadXmlDocFromStreamingAssets(name)),
          std::string(name)};
}

ResourceIndex::ResourceIndex(ResourceIndex&&) noexcept = default;
ResourceIndex& ResourceIndex::operator=(ResourceIndex&&) noexcept = default;
ResourceIndex::~ResourceIndex() = default;

std::vector<ResEntry> ResourceIndex::Entries() const {
  std::vector<ResEntry> entries;
  for (const auto node : Resources(*document_).children(kRes)) entries.push_back(*Read(node));
  return entries;
}

std::optional<ResEntry> ResourceIndex::Find(const std::string& file) const {
  return Read(NodeFor(*document_, file));
}

std::optional<ResEntry> ResourceIndex::Downloading() const {
  return Read(document_->child(kRoot).child(kDownloading).child(kRes));
}

void ResourceIndex::UpdateCRIForRes(const ResEntry& entry) {
  Resources(*document_).remove_child(NodeFor(*document_, entry.file));
  Append(Resources(*document_), entry);
  SaveCRI();
}

void ResourceIndex::SetAsDownloadingNode(const ResEntry& entry) {
  pugi::xml_node root = document_->child(kRoot);
  root.remove_child(kDownloading);
  Append(root.append_child(kDownloading), entry);
  SaveCRI();
}

void ResourceIndex::DeleteDownloadingNode() {
  document_->child(kRoot).remove_child(kDownloading);
  SaveCRI();
}

void ResourceIndex::SaveCRI() const { VersionDef::SaveXmlDoc(*document_, path_); }

}  // namespace sweetspot
