/*
 * Brings the settings, the version file and the tables into the package. Each text is parsed
 * first, but only to find faults: what gets packed is the text as it was written, not the parsed
 * result. Faults are reported as a ContentFault with the path of the file.
 */
#include "packer/plain_files.h"

#include <algorithm>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "hotupdate/version_def.h"
#include "packer/content_fault.h"
#include "packer/table_checks.h"
#include "platform/core/text.h"
#include "platform/io/ini_file.h"

namespace sweetspot {
namespace {

// Runs one of the game's own readers, whose errors name the line themselves.
template <class Reader>
auto ReadAsTheGameDoes(const ContentFile& file, Reader read) {
  try {
    return read();
  } catch (const std::runtime_error& error) {
    throw ContentFault(file.path, "", error.what());
  }
}

bool IsDottedNumber(std::string_view text) {
  return std::ranges::all_of(Split(text, '.'),
                             [](const std::string& part) { return ParseInt(part).has_value(); });
}

}  // namespace

void PackAppConfigs(const ContentFolder& content, Package& package) {
  const ContentFile file = content.Read("app_configs.ini");
  // The parsed settings are dropped; the call is there for the error that it may throw.
  ReadAsTheGameDoes(file, [&] { return IniFile::Parse(file.text); });
  package.AddBuiltIn("AppConfigs", AsBytes(file.text));
}

void PackVersion(const ContentFolder& content, Package& package) {
  const ContentFile file = content.Read(VersionDef::VERSION_XML);
  pugi::xml_document document;
  if (const auto parsed = document.load_string(file.text.c_str()); !parsed) {
    throw ContentFault(file.path, PlaceOfOffset(file.text, parsed.offset), parsed.description());
  }
  for (const char* attribute : {VersionDef::APP_VERSION, VersionDef::RES_VERSION}) {
    // pugixml gives empty text for an element or attribute that is absent, so the lookup needs no
    // checks of its own.
    if (IsDottedNumber(document.child(VersionDef::UPGRADE).attribute(attribute).value())) continue;
    throw ContentFault(file.path, fmt::format("/{}/@{}", VersionDef::UPGRADE, attribute),
                       "expected a version like 1.0.0");
  }
  package.AddFile(VersionDef::VERSION_XML, ToBytes(file.text));
}

void PackTables(const ContentFolder& content, Package& package) {
  for (const std::string& path : content.List("tables", ".k")) {
    const ContentFile file = content.Read(path);
    const std::string name = NameWithin("tables", path) + ".k";
    // Reading comes before adding, so a table with a fault never enters the package.
    AsContentFault([&] { return ReadTableFile(file.path, name, file.text); });
    package.AddFile("Setting/" + name, ToBytes(file.text));
  }
}

}  // namespace sweetspot
