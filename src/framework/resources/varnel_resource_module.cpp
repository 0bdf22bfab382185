#include "framework/resources/varnel_resource_module.h"

#include <stdexcept>

#include "framework/debuger.h"
#include "framework/engine/app_engine.h"
#include "framework/loaders/asset_file_loader.h"
#include "framework/resources/file_name_map.h"
#include "framework/resources/varnel_android_plugin.h"
#include "platform/core/clock.h"
#include "platform/device/device.h"
#include "platform/io/files.h"
#include "platform/scene/scene.h"

namespace sweetspot {
namespace {

constexpr char kObjectName[] = "_ResourceModule_";
constexpr int kQuietLogLevel = 2;

struct ModuleState {
  Handle<VarnelResourceModule> instance;
  VarnelResourcePathPriorityType priority =
      VarnelResourcePathPriorityType::PersistentDataPathPriority;
  int logLevel = 0;
};

ModuleState& State() { return Runtime::Get<ModuleState>(); }

}  // namespace

VarnelResourceModule& VarnelResourceModule::Instance() {
  if (State().instance) return *State().instance;
  SceneObject* host = Scene::Current().Find(kObjectName);
  if (!host) {
    host = &SceneObject::Create(kObjectName);
    host->SetPersistent();
  }
  return host->Add<VarnelResourceModule>();
}

void VarnelResourceModule::OnWake() {
  Debuger::Assert(!State().instance);
  State().instance = this;
  if (!AppEngine::IsDebugBuild()) return;
  Log::Info("ResourceManager ApplicationPath: {0}", ApplicationPath());
  Log::Info("ResourceManager ProductPathWithProtocol: {0}", ProductPathWithProtocol());
  Log::Info("ResourceManager ProductPathWithoutProtocol: {0}", ProductPathWithoutFileProtocol());
  Log::Info("ResourceManager DocumentResourcesPath: {0}", DocumentResourcesPath());
  Log::Info(std::string(80, '='));
}

void VarnelResourceModule::OnUpdate() { LoaderRegistry::Inst().CheckGcCollect(); }

VarnelResourcePathPriorityType VarnelResourceModule::ResourcePathPriorityType() {
  return State().priority;
}

void VarnelResourceModule::SetResourcePathPriorityType(VarnelResourcePathPriorityType priority) {
  State().priority = priority;
}

std::string VarnelResourceModule::ApplicationPath() {
  return fmt::format("jar:{}{}!/assets", FileProtocol, Runtime::Get<Device>().PackageFolder());
}

std::string VarnelResourceModule::GetAppDataPath() {
  return Runtime::Get<Device>().PersistentDataFolder();
}

std::string VarnelResourceModule::BundlesDirName() {
  return AppEngine::GetConfig(VarnelDefaultConfigs::StreamingBundlesFolderName);
}

std::string VarnelResourceModule::ProductPathWithProtocol() { return ApplicationPath() + "/"; }

std::string VarnelResourceModule::ProductPathWithoutFileProtocol() {
  return Runtime::Get<Device>().PackageFolder() + "!/assets/";
}

std::string VarnelResourceModule::DocumentResourcesPath() {
  return std::string(FileProtocol) + DocumentResourcesPathWithoutFileProtocol();
}

std::string VarnelResourceModule::DocumentResourcesPathWithoutFileProtocol() {
  return GetAppDataPath() + "/";
}

std::string VarnelResourceModule::BundlesPathRelative() {
  return fmt::format("{0}/{1}/", BundlesDirName(), BuildPlatformName);
}

ResourcePath VarnelResourceModule::GetResourceFullPath(std::string_view url, bool withFileProtocol,
                                                       bool isLog) {
  const std::string name = MapFileName(url);
  if (name.empty()) Log::Error("尝试获取一个空的资源路径！");
  if (State().priority == VarnelResourcePathPriorityType::PersistentDataPathPriority) {
    if (auto path = TryGetDocumentResourceUrl(name, withFileProtocol)) {
      return {GetResourceFullPathType::InDocument, std::move(*path)};
    }
  }
  if (auto path = TryGetInAppStreamingUrl(name, withFileProtocol)) {
    return {GetResourceFullPathType::InApp, std::move(*path)};
  }
  if (isLog) Log::Error("[Not Found] StreamingAssetsPath Url Resource: {0}", name);
  return {};
}

bool VarnelResourceModule::ContainsResourceUrl(std::string_view url) {
  return GetResourceFullPath(url, false, false).type != GetResourceFullPathType::Invalid;
}

std::optional<std::string> VarnelResourceModule::TryGetDocumentResourceUrl(const std::string& url,
                                                                           bool withFileProtocol) {
  if (!IsPersistentDataExist(url)) return std::nullopt;
  return (withFileProtocol ? DocumentResourcesPath() : DocumentResourcesPathWithoutFileProtocol()) +
         url;
}

std::optional<std::string> VarnelResourceModule::TryGetInAppStreamingUrl(const std::string& url,
                                                                         bool withFileProtocol) {
  if (!IsStreamingAssetsExists(url)) return std::nullopt;
  return (withFileProtocol ? ProductPathWithProtocol() : ProductPathWithoutFileProtocol()) + url;
}

bool VarnelResourceModule::IsStreamingAssetsExists(std::string_view path) {
  return VarnelAndroidPlugin::IsAssetExists(path);
}

bool VarnelResourceModule::IsPersistentDataExist(std::string_view path) {
  return Files::Exists(DocumentResourcesPathWithoutFileProtocol().append(path));
}

Bytes VarnelResourceModule::LoadSyncFromStreamingAssets(std::string_view path) {
  if (auto bytes = VarnelAndroidPlugin::GetAssetBytes(path)) return std::move(*bytes);
  throw std::runtime_error(fmt::format("Not exist StreamingAssets path: {}", path));
}

Bytes VarnelResourceModule::LoadSyncFromPersistentDataPath(std::string_view path) {
  if (!IsPersistentDataExist(path)) {
    throw std::runtime_error(fmt::format("Not exist PersistentData path: {}", path));
  }
  return ReadAllBytes(DocumentResourcesPathWithoutFileProtocol().append(path));
}

Bytes VarnelResourceModule::ReadAllBytes(const std::string& fullPath) {
  return Files::Read(fullPath);
}

std::string VarnelResourceModule::GetAssetBundlePath(const std::string& path) {
  return path + AppEngine::GetConfig(VarnelDefaultConfigs::AssetBundleExt);
}

Held<AssetFileLoader> VarnelResourceModule::LoadBundleAsync(const std::string& path,
                                                            AssetCallback callback) {
  return AssetFileLoader::Load(path, std::move(callback), LoaderMode::Async);
}

Held<AssetFileLoader> VarnelResourceModule::LoadBundle(const std::string& path,
                                                       AssetCallback callback) {
  return AssetFileLoader::Load(path, std::move(callback), LoaderMode::Sync);
}

void VarnelResourceModule::Collect() {
  LoaderRegistry& loaders = LoaderRegistry::Inst();
  while (loaders.HasUnusedLoaders()) loaders.DoGarbageCollect();
}

void VarnelResourceModule::SetLogLevel(int level) { State().logLevel = level; }

void VarnelResourceModule::LogRequest(std::string_view resType, std::string_view resPath) {
  if (State().logLevel < kQuietLogLevel) Log::Info("[Request] {0}, {1}", resType, resPath);
}

void VarnelResourceModule::LogLoadTime(std::string_view resType, std::string_view resPath,
                                       double begin) {
  if (State().logLevel >= kQuietLogLevel) return;
  Log::Info("[Load] {0}, {1}, {2}s", resType, resPath, Clock::UnscaledTime() - begin);
}

}  // namespace sweetspot
