/*
 * Runs the application's start-up as a routine and answers static questions about the engine and
 * its configuration. New adds the component, which wakes at once, and only then fills in the entry
 * and the modules; the routine waits for the next frame to find them there. What the static
 * methods share lies in one EngineState taken from Runtime, apart from the component itself.
 */
#include "framework/engine/app_engine.h"

#include "framework/debuger.h"
#include "framework/engine/fps_watcher.h"
#include "framework/util/varnel_tool.h"
#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {
namespace {

struct EngineState {
  Handle<AppEngine> instance;
  bool isRootUser = false;
  std::optional<EngineConfigs> configs;
};

EngineState& State() { return Runtime::Get<EngineState>(); }

void LogBanner(Device& device) {
  const auto logFolder = [](std::string_view name, const std::string& path) {
    Log::Info("{0} folder: {1}, writable: {2}", name, path,
              VarnelTool::HasWriteAccessToFolder(path));
  };
  const std::string rule(80, '=');
  Log::Info(rule);
  Log::Info("Platform: {0}", device.SystemVersion());
  logFolder("Data", device.PackageFolder());
  logFolder("Built-in", device.PackageFolder() + "/assets");
  logFolder("Persistent", device.PersistentDataFolder());
  logFolder("Temporary", device.TemporaryFolder());
  Log::Info("Engine version: {0}", device.ApplicationVersion());
  Log::Info("Device: {0} {1}", device.Model(), device.UniqueId());
  Log::Info("Graphics: {0}", device.GraphicsDeviceVersion());
  Log::Info(rule);
}

}  // namespace

AppEngine& AppEngine::New(SceneObject& host, IAppEntry* entry, Modules modules) {
  AppEngine& engine = host.Add<AppEngine>();
  // Set only after Add has already run OnWake, which is why the check for it waits until OnStart.
  engine.isNewByStatic_ = true;
  engine.gameModules_ = std::move(modules);
  engine.appEntry_ = entry;
  return engine;
}

AppEngine& AppEngine::New(SceneObject& host, Modules modules) {
  return New(host, nullptr, std::move(modules));
}

Handle<AppEngine> AppEngine::EngineInstance() { return State().instance; }

bool AppEngine::IsDebugBuild() { return Runtime::Get<Device>().IsDebugBuild(); }

bool AppEngine::IsRootUser() { return State().isRootUser; }

const EngineConfigs& AppEngine::PreloadConfigs(bool forceReload) {
  std::optional<EngineConfigs>& configs = State().configs;
  // A forced reload replaces the configuration in place, so a reference returned earlier then
  // shows the new content. The texts that GetConfig returns are copies and stay as they were.
  if (!configs || forceReload) {
    const auto custom = BuiltIn::Load<DataAsset>("AppConfigs");
    configs = EngineConfigs(custom ? custom->Text() : "");
  }
  return *configs;
}

std::optional<std::string> AppEngine::GetConfig(std::string_view section, std::string_view key,
                                                bool showLog) {
  // The lookup is told not to throw, so that a missing key can be logged here and returned as
  // none.
  std::optional<std::string> value = PreloadConfigs().GetConfig(section, key, false);
  if (!value && showLog) Log::Error("Cannot get config, section: {0}, key: {1}", section, key);
  return value;
}

std::string AppEngine::GetConfig(VarnelDefaultConfigs key) {
  // Indexed by the enum's value, so the names must keep the order of VarnelDefaultConfigs:
  // ProductRelPath is 1 and picks the second name.
  constexpr std::string_view kNames[] = {"AssetBundleExt", "ProductRelPath",
                                         "AssetBundleBuildRelPath", "StreamingBundlesFolderName"};
  return GetConfig("Varnel", kNames[static_cast<int>(key)]).value();
}

void AppEngine::OnWake() {
  showFps = IsDebugBuild();
  if (State().instance) Log::Error("Duplicated Instance Engine!!!");
  // A second engine is reported but still takes the first one's place here.
  State().instance = this;

  Device& device = Runtime::Get<Device>();
  State().isRootUser = VarnelTool::HasWriteAccessToFolder(device.PackageFolder());
  if (IsDebugBuild()) LogBanner(device);
  StartRoutine(StartUp());
}

// Fails for an engine that was added to an object directly instead of through New.
void AppEngine::OnStart() { Debuger::Assert(isNewByStatic_); }

void AppEngine::OnUpdate() {
  if (showFps) Runtime::Get<FpsWatcher>().Update();
}

Routine AppEngine::StartUp() {
  // The engine wakes inside New, which has yet to give it the entry and the modules.
  co_await NextFrame();
  if (appEntry_) co_await appEntry_->OnBeforeInit();
  // Strictly one after another in the order given to New, so a module can rely on those before it
  // having finished their Init.
  for (IModuleInitable* module : gameModules_) co_await InitModule(*module);
  if (appEntry_) co_await appEntry_->OnGameStart();
  // Stays false while the entry's OnGameStart is still running.
  isInited_ = true;
}

Routine AppEngine::InitModule(IModuleInitable& module) {
  const double startTime = Clock::Time();
  // Signed, because a module may leave less memory in use than it found, which makes the logged
  // difference negative.
  const std::int64_t startMemory = IsDebugBuild() ? VarnelTool::MemoryInUse() : 0;
  co_await module.Init();
  if (!IsDebugBuild()) co_return;
  const std::int64_t memory = VarnelTool::MemoryInUse();
  Log::Info("Init Module: #{0}# Time:{1}, DiffMem:{2}, NowMem:{3}", module.FullTypeName(),
            Clock::Time() - startTime, memory - startMemory, memory);
}

}  // namespace sweetspot
