#include "hotupdate/version_def.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "framework/log.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/io/files.h"

namespace sweetspot::VersionDef {
namespace {

// Whether the character reference at the start of `text`, such as "&#0;" or "&#x100000000;", is
// one that the parser takes for a NUL. It reads the number into 32 bits, so a large one wraps.
bool IsNulReference(std::string_view text) {
  const bool hex = text.starts_with("&#x");
  std::size_t at = hex ? 3 : 2;
  std::uint32_t value = 0;
  const std::size_t first = at;
  for (; at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])); ++at) {
    const char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    if (!hex && !std::isdigit(static_cast<unsigned char>(digit))) break;
    value = value * (hex ? 16 : 10) +
            static_cast<std::uint32_t>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
  }
  return at > first && at < text.size() && text[at] == ';' && value == 0;
}

// XML has no NUL, raw or referred to; the parser would let one silently cut the text it is in.
bool HoldsNul(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return true;
  for (std::size_t at = text.find("&#"); at != std::string_view::npos;
       at = text.find("&#", at + 2)) {
    if (IsNulReference(text.substr(at))) return true;
  }
  return false;
}

// How many times `part` stands in the text, none of them overlapping.
std::int64_t Occurrences(std::string_view text, std::string_view part) {
  std::int64_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// Every element, comment or declaration starts with a '<' that no '/' follows, and every
// attribute has an '=', so these counts are never below theirs. An end tag is no element of its
// own.
XmlCounts CheckCounts(std::string_view text, std::string_view path, const XmlBounds& bounds) {
  const XmlCounts counts = CountXml(text);
  const auto check = [&](std::int64_t count, std::int64_t most, std::string_view what) {
    if (count <= most) return;
    throw std::runtime_error(fmt::format("{} holds more than {} {}", path, most, what));
  };
  check(counts.elements, bounds.elements, "elements");
  check(counts.attributes, bounds.attributes, "attributes");
  return counts;
}

pugi::xml_document ParseXml(const Bytes& text, std::string_view path, const XmlBounds& bounds = {},
                            XmlCounts* counted = nullptr) {
  if (HoldsNul(AsText(text)))
    throw std::runtime_error(fmt::format("{} holds a NUL character", path));
  const XmlCounts counts = CheckCounts(AsText(text), path, bounds);
  if (counted) *counted = counts;
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    throw std::runtime_error(
        fmt::format("{}, at byte {}: {}", path, parsed.offset, parsed.description()));
  }
  return document;
}

}  // namespace

std::string UpgradeFolder() {
  return VarnelResourceModule::DocumentResourcesPathWithoutFileProtocol() + UPGRADE + "/";
}

bool IsStreamingFileExists(std::string_view path) {
  const bool exists = VarnelResourceModule::IsStreamingAssetsExists(path);
  LogW::Warning("IsStreamingFileExists {0} = {1}", path, exists);
  return exists;
}

Bytes LoadBytesFromStreamingAssets(std::string_view path) {
  return VarnelResourceModule::LoadSyncFromStreamingAssets(path);
}

pugi::xml_document LoadXmlDocFromStreamingAssets(std::string_view path) {
  LogW::Warning("LoadXmlDocFromStreamingAssets: {0}", path);
  return ParseXml(LoadBytesFromStreamingAssets(path), path);
}

pugi::xml_document LoadXmlDocFromText(const Bytes& text, std::string_view name) {
  return ParseXml(text, name);
}

XmlCounts& XmlCounts::operator+=(const XmlCounts& more) {
  bytes += more.bytes;
  elements += more.elements;
  attributes += more.attributes;
  return *this;
}

bool XmlCounts::Within(const XmlBounds& bounds) const {
  return bytes <= bounds.bytes && elements <= bounds.elements && attributes <= bounds.attributes;
}

XmlCounts CountXml(std::string_view text) {
  return {.bytes = std::ssize(text),
          .elements = Occurrences(text, "<") - Occurrences(text, "</"),
          .attributes = Occurrences(text, "=")};
}

pugi::xml_document LoadXmlDocFromFile(const std::string& path, const XmlBounds& bounds,
                                      XmlCounts* counted) {
  return ParseXml(
      Files::Read(path, static_cast<std::size_t>(std::max<std::int64_t>(bounds.bytes, 0))), path,
      bounds, counted);
}

XmlCounts CheckXmlBounds(std::string_view text, std::string_view path, const XmlBounds& bounds) {
  if (std::ssize(text) > bounds.bytes)
    throw std::length_error(fmt::format("{} would be larger than {} bytes", path, bounds.bytes));
  return CheckCounts(text, path, bounds);
}

std::string XmlText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default | pugi::format_no_declaration);
  return std::move(text).str();
}

void SaveXmlDoc(const pugi::xml_document& document, const std::string& path) {
  Files::WriteAtomically(path, AsBytes(XmlText(document)));
}

void CopyFileFromStreamingAssetsToPersistent(std::string_view streamingPath,
                                             const std::string& persistentPath) {
  Files::WriteAtomically(persistentPath, LoadBytesFromStreamingAssets(streamingPath));
}

bool IsMD5FileName(std::string_view fileName) {
  return fileName.size() > MD5Len && fileName.rfind('_') == fileName.size() - MD5Len - 1;
}

std::optional<std::string> GetMD5SuffixFromFileName(std::string_view fileName) {
  if (!IsMD5FileName(fileName)) return std::nullopt;
  return std::string(fileName.substr(fileName.size() - MD5Len));
}

}  // namespace sweetspot::VersionDef
