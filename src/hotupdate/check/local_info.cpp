/*
 * Keeps the device's version file and index in the upgrade folder in step with the copies built
 * into the application. Prepare comes first, since it makes the folder and loads the versions into
 * VersionRuntime, the state that the other steps share. PrepareIndex then reports whether an index
 * is there, and puts the version file back to the built-in one when it is not. Files are changed
 * in an order that lets the next run recover from a crash between two steps.
 */
#include "hotupdate/check/local_info.h"

#include <filesystem>
#include <optional>

#include <pugixml.hpp>

#include "framework/log.h"
#include "hotupdate/check/resource_index.h"
#include "hotupdate/version_def.h"
#include "hotupdate/version_runtime.h"
#include "platform/io/files.h"

namespace sweetspot::LocalInfo {
namespace {

using namespace VersionDef;

struct Versions {
  CVersion app;
  CVersion res;
};

// None stands for a missing file, an exception while reading, or a document without the upgrade
// element; only the first goes unlogged.
std::optional<Versions> LoadVersionXml(bool isFromStreaming, const std::string& path) {
  if (!(isFromStreaming ? IsStreamingFileExists(path) : Files::Exists(path))) return std::nullopt;
  try {
    const pugi::xml_document document =
        isFromStreaming ? LoadXmlDocFromStreamingAssets(path) : LoadXmlDocFromFile(path);
    if (const pugi::xml_node upgrade = document.child(UPGRADE)) {
      const CVersion app(upgrade.attribute(APP_VERSION).value());
      const CVersion res(upgrade.attribute(RES_VERSION).value());
      return Versions{app, res};
    }
    LogW::Error("Local {0} error", path);
  } catch (const std::exception& error) {
    LogW::Error("{0}", error.what());
  }
  return std::nullopt;
}

// VersionRuntime is written even when loading fails, with default versions, so values of an
// earlier load never linger there.
bool LoadPersistentVersinXml() {
  const std::optional<Versions> loaded = LoadVersionXml(false, PathOf(CLIENT_VERSION_XML));
  const Versions versions = loaded.value_or(Versions{});
  VersionRuntime::Inst().clientAppVersion = versions.app;
  VersionRuntime::Inst().clientResVersion = versions.res;
  return loaded.has_value();
}

bool CreatePersistentVersionXml() {
  if (!IsStreamingFileExists(VERSION_XML)) return false;
  CopyFileFromStreamingAssetsToPersistent(VERSION_XML, PathOf(CLIENT_VERSION_XML));
  return true;
}

// A copy of the built-in version file, or the local one as it was when there is none.
void ResetVersionXml() {
  if (CreatePersistentVersionXml()) LoadPersistentVersinXml();
}

bool PrepareVersionXml() {
  if (LoadPersistentVersinXml()) {
    const Versions builtIn = LoadVersionXml(true, VERSION_XML).value_or(Versions{});
    LogW::Info("Streaming version xml: {0}, {1}", builtIn.app.ToString(), builtIn.res.ToString());
    // With 1.3 built in and 1.2 on the device, this falls through to the reseeding; with equal
    // versions, or a newer one on the device, the local file stays.
    if (builtIn.app <= *VersionRuntime::Inst().clientAppVersion) return true;
    // The index goes first: after a crash in between, the next check still sees an older copy.
    SafeDeleteFile(PathOf(CRI_XML));
  }
  // Loading again after the copy matters, because VersionRuntime still holds the older or default
  // versions from the first attempt.
  return CreatePersistentVersionXml() && LoadPersistentVersinXml();
}

}  // namespace

std::string PathOf(std::string_view name) { return UpgradeFolder().append(name); }

bool Prepare() {
  LogW::Info("Prepare local info");
  Files::CreateFolders(UpgradeFolder());
  if (!PrepareVersionXml()) return false;
  LogW::Info("client app version: {0}", VersionRuntime::Inst().clientAppVersion->ToString());
  LogW::Info("client res version: {0}", VersionRuntime::Inst().clientResVersion->ToString());
  return true;
}

std::string SetAside(const std::string& path) {
  constexpr int kKeptCopies = 3;
  const std::string keptAs = Files::RotateAside(path, kKeptCopies);
  Files::CreateFolders(UpgradeFolder());  // which may be what went aside
  ResetVersionXml();
  return keptAs;
}

IndexState PrepareIndex() {
  // Only existence is tested here; an index that is present may still turn out unreadable.
  if (Files::Exists(PathOf(CRI_XML))) return IndexState::Present;
  // The version goes first: after a crash in between, the next check still finds no index.
  ResetVersionXml();
  // Edits of an index that has gone belong to no other.
  std::filesystem::remove_all(ResourceIndex::JournalOf(PathOf(CRI_XML)));
  if (!IsStreamingFileExists(RES_INDEX_XML)) {
    LogW::Error("CRI is not exist.");
    return IndexState::Unseedable;
  }
  return IndexState::Missing;
}

// The file is saved before VersionRuntime changes, so an exception on the way leaves the old
// version in memory. The document is const, yet pugixml nodes are handles, so the assignment still
// edits it.
void UpdateLocalResVersion(const std::string& resVersion) {
  const pugi::xml_document document = LoadXmlDocFromFile(PathOf(CLIENT_VERSION_XML));
  document.child(UPGRADE).attribute(RES_VERSION) = resVersion.c_str();
  SaveXmlDoc(document, PathOf(CLIENT_VERSION_XML));
  VersionRuntime::Inst().clientResVersion = CVersion(resVersion);
}

void SafeDeleteFile(const std::string& path) {
  if (Files::Exists(path)) std::filesystem::remove(path);
}

// A path that is missing or names a plain file is left as it is.
void SafeDeleteDir(const std::string& path) {
  if (std::filesystem::is_directory(path)) std::filesystem::remove_all(path);
}

}  // namespace sweetspot::LocalInfo
