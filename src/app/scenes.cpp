/*
 * Provides the Runtime with the classes behind the interfaces that other code asks for, then
 * registers the scenes by name. The wiring and the update address are in place before a scene is
 * registered, so a scene's components find them when it is loaded.
 */
#include "app/scenes.h"

#include "app/game.h"
#include "app/host/options.h"
#include "framework/extras/extra_components.h"
#include "game/stadium/game_components.h"
#include "hotupdate/check/version_checker.h"
#include "hotupdate/check/version_test.h"
#include "hotupdate/version_runtime.h"
#include "platform/scene/scene.h"
#include "platform/vendors/local_ads.h"
#include "platform/vendors/local_tracking.h"
#include "settings/settings_manager.h"
#include "settings/settings_table.h"
#include "ui/recycling/zv_ui_warp_content.h"
#include "ui/user_interface.h"

namespace sweetspot {
namespace {

class GameTables final : public ISettingsList {
 public:
  // A vector of SettingsTable pointers does not convert to a vector of base pointers as a whole,
  // so the range constructor converts them one by one.
  std::vector<IReloadableSettings*> SettingsList() override {
    const std::vector<SettingsTable*> tables = SettingsManager::SettingsList();
    return {tables.begin(), tables.end()};
  }
};

// Fills in what the lower floors ask of the upper ones.
void WireFloors() {
  Runtime::Provide<IFileNameMap, VersionFileNameMap>();
  Runtime::Provide<ISettingsList, GameTables>();
  Runtime::Provide<IUserInterface, UserInterface>();
  RegisterGameComponents();
  RegisterExtraComponents();
  RegisterRecyclingList();
}

// A real ad or analytics library would be provided here in place of its stand-in.
void WireVendors() {
  Runtime::Provide<IAdService, LocalAds>();
  Runtime::Provide<IAnalyticsService, LocalAnalytics>();
  Runtime::Provide<IAttributionService, LocalAttribution>();
  Runtime::Provide<IRemoteValues, LocalRemoteValues>();
}

}  // namespace

void RegisterScenes(Scene& scene) {
  WireFloors();
  WireVendors();
  Runtime::Get<VersionSetting>().update_root = Runtime::Get<Options>().updateRoot;
  // Bound by position, so the order in kSceneNames decides which name opens which scene. A third
  // name there stops this line from compiling until it is bound here too.
  const auto& [game, versionTest] = kSceneNames;
  scene.Register(std::string(game), [] { SceneObject::Create("Game").Add<Game>(); });
  scene.Register(std::string(versionTest),
                 [] { SceneObject::Create("VersionTest").Add<VersionTest>(); });
}

}  // namespace sweetspot
