#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace pugi {
class xml_document;
}

// The names of the hot update's files and XML keys, and its access to built-in files.
namespace sweetspot::VersionDef {

inline constexpr char RES_INDEX_XML[] = "res_index.xml";
inline constexpr char CRI_XML[] = "cri.xml";
inline constexpr char CLIENT_VERSION_XML[] = "client_verion.xml";
inline constexpr char VERSION_XML[] = "version.xml";
inline constexpr char SRI_XML[] = "sri.xml";
inline constexpr char TEMP_FILE_NAME[] = "download.tmp";

inline constexpr char APP_VERSION[] = "app_version";
inline constexpr char RES_VERSION[] = "res_version";
inline constexpr char RI_MD5[] = "riMD5";
inline constexpr char UPDATE_URL[] = "updateUrl";
inline constexpr char UPDATE_MD5[] = "updateMD5";
inline constexpr char RI_URL[] = "riUrl";
inline constexpr char NOTICE[] = "notice";
// The version file's element, and the name of the upgrade folder.
inline constexpr char UPGRADE[] = "Upgrade";

inline constexpr std::size_t READ_BLOCK_SIZE = 10240;
inline constexpr std::size_t MD5Len = 32;

// Where the local copies lie, with a "/" at its end.
std::string UpgradeFolder();

bool IsStreamingFileExists(std::string_view path);
// These throw when the file is missing or, for the XML documents, malformed or holding a NUL.
Bytes LoadBytesFromStreamingAssets(std::string_view path);
pugi::xml_document LoadXmlDocFromStreamingAssets(std::string_view path);
// The text, named for its errors.
pugi::xml_document LoadXmlDocFromText(const Bytes& text, std::string_view name);
// What a file from outside may hold. The parser takes far more memory for an element or an
// attribute than for its bytes, so their counts are bounded too.
struct XmlBounds {
  std::int64_t bytes = std::numeric_limits<std::int64_t>::max();
  std::int64_t elements = std::numeric_limits<std::int64_t>::max();
  std::int64_t attributes = std::numeric_limits<std::int64_t>::max();
};
// What the reader holds against the bounds: its bytes, every '<' that no '/' follows, and every
// '='. No element or attribute goes uncounted, though some of what is counted may be neither.
struct XmlCounts {
  std::int64_t bytes = 0;
  std::int64_t elements = 0;
  std::int64_t attributes = 0;

  XmlCounts& operator+=(const XmlCounts& more);
  bool Within(const XmlBounds& bounds) const;
};
XmlCounts CountXml(std::string_view text);
// A file past its bounds throws before it is parsed. `counted`, when given, gets its counts.
pugi::xml_document LoadXmlDocFromFile(const std::string& path, const XmlBounds& bounds = {},
                                      XmlCounts* counted = nullptr);
// Throws when the text, to be written at `path`, would be refused on reading; else its counts.
XmlCounts CheckXmlBounds(std::string_view text, std::string_view path, const XmlBounds& bounds);
// The document as we write it: each element on a line of its own, indented, without a declaration.
std::string XmlText(const pugi::xml_document& document);
// These replace their target atomically.
void SaveXmlDoc(const pugi::xml_document& document, const std::string& path);
void CopyFileFromStreamingAssetsToPersistent(std::string_view streamingPath,
                                             const std::string& persistentPath);

// Whether the name ends in an underscore and as many characters as an MD5 has.
bool IsMD5FileName(std::string_view fileName);
std::optional<std::string> GetMD5SuffixFromFileName(std::string_view fileName);

}  // namespace sweetspot::VersionDef
