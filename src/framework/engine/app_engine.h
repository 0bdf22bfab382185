#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine/engine_configs.h"
#include "platform/scene/component.h"

namespace sweetspot {

// The root behaviour's share of the start-up.
class IAppEntry {
 public:
  virtual Routine OnBeforeInit() = 0;
  virtual Routine OnGameStart() = 0;

 protected:
  ~IAppEntry() = default;
};

class IModuleInitable {
 public:
  virtual Routine Init() = 0;
  virtual double InitProgress() const { return 0; }
  // The type's full name, namespace and all, as the start-up log gives it.
  virtual std::string_view FullTypeName() const = 0;

 protected:
  ~IModuleInitable() = default;
};

// Starts the application: one step after it wakes it runs the entry's preparation, each module's
// Init to its end and the entry's game start. It also keeps the framework's configuration.
class AppEngine final : public Component {
 public:
  using Modules = std::vector<IModuleInitable*>;

  // The entry and the modules must outlive the start-up.
  static AppEngine& New(SceneObject& host, IAppEntry* entry, Modules modules);
  static AppEngine& New(SceneObject& host, Modules modules);

  static Handle<AppEngine> EngineInstance();
  static bool IsDebugBuild();
  // Whether the application's own data folder could be written to when the engine woke.
  static bool IsRootUser();

  // The defaults merged with the built-in text "AppConfigs", read on first use.
  static const EngineConfigs& PreloadConfigs(bool forceReload = false);
  static std::optional<std::string> GetConfig(std::string_view section, std::string_view key,
                                              bool showLog = true);
  static std::string GetConfig(VarnelDefaultConfigs key);

  bool IsInited() const { return isInited_; }
  const Modules& GameModules() const { return gameModules_; }
  IAppEntry* AppEntry() const { return appEntry_; }

  // Shows the frame rate; on in a debug build.
  bool showFps = false;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  Routine StartUp();
  Routine InitModule(IModuleInitable& module);

  Modules gameModules_;
  IAppEntry* appEntry_ = nullptr;
  bool isInited_ = false;
  bool isNewByStatic_ = false;
};

}  // namespace sweetspot
