/*
 * Starts the loads that need a single step. Three kinds hand a loader to CompleteWith, and the
 * settings kind reloads its tables on the spot and reports the end itself.
 */
#include "framework/resources/res_load_msgs.h"

#include "framework/loaders/texture_loader.h"
#include "framework/resources/reloadable_settings.h"
#include "platform/core/engine_log.h"
#include "platform/core/type_name.h"
#include "platform/scene/drawing/texture.h"

namespace sweetspot {

void ResLoadMsgAB::StartLoad() { CompleteWith(AssetFileLoader::Load(LoadURL())); }

void ResLoadMsgTexture::StartLoad() { CompleteWith(TextureLoader::Load(LoadURL())); }

void ResLoadMsgBin::StartLoad() { CompleteWith(HotBytesLoader::Load(LoadURL(), LoaderMode::Sync)); }

void ResLoadMsgConfig::StartLoad() {
  bool isOk = false;
  Guarded([&] { isOk = ReloadTables(); });
  OnLoadComplete(isOk, nullptr);
}

bool ResLoadMsgConfig::ReloadTables() {
  for (IReloadableSettings* table : Runtime::Get<ISettingsList>().SettingsList()) {
    // Set before the reload, so a table that throws is named too. The manager's key uses the load
    // path, which stays unchanged.
    url_ = TypeName(typeid(*table));
    table->ReloadAll();
    if (table->Count() == 0) return false;
  }
  return true;
}

}  // namespace sweetspot
