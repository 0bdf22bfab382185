#include "scriptbridge/services/lua_custom_export.h"

#include <algorithm>

#include "framework/loaders/texture_loader.h"
#include "platform/device/device.h"
#include "platform/scene/assets/bundle.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/assets/web_request.h"
#include "platform/scene/controls/scroll_view.h"
#include "platform/scene/controls/touch_dispatcher.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/drawing/particle_emitter.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/scene.h"
#include "platform/scene/sound/sound_source.h"
#include "scriptbridge/scripted/lua_ui_controller.h"
#include "scriptbridge/windows/ui_module.h"

namespace sweetspot::LuaCustomExport {
namespace {

using Object = Handle<SceneObject>;
using Text = std::string;

// Types are listed as types, so that one that is renamed or removed breaks the build. Namespaces
// of free functions can only be listed as texts.
template <class... Types>
Names NamesOf(Names namespaces = {}) {
  namespaces.insert(namespaces.begin(), {TypeName(typeid(Types))...});
  return namespaces;
}

Names Registered(const std::function<bool(std::string_view itsNamespace)>& isWanted) {
  Names names;
  for (const auto& [name, type] : Runtime::Get<ComponentRegistry>().All()) {
    const std::size_t dot = name.rfind('.');
    if (dot != Text::npos && isWanted(name.substr(0, dot))) names.push_back(name);
  }
  return names;
}

}  // namespace

Names ScriptCallbacks() {
  return NamesOf<void(), void(int), void(float), void(double), void(bool), void(Text), void(Object),
                 void(Touch), void(Vec2), void(Handle<Sprite>), void(int, int), void(Text, Text),
                 void(Object, int), void(Text, Text, Touch), double(double, double), Routine(),
                 AssetBundleLoader::Callback, TextureLoader::Callback, AssetFileLoader::Callback,
                 StaticAssetLoader::Callback, UICallback>();
}

Names ReflectedCallbacks() { return NamesOf<void(Object), void(Text, Text, Touch)>(); }

Names ReflectedHostTypes() { return NamesOf<UIModule>({"VarnelExtensions"}); }

Names HostTypes() {
  return NamesOf<VarnelBehaviour, RoutineHandle, void(Object), LuaUIController, AssetFileLoader,
                 StaticAssetLoader, AssetBundleLoader, Bundle, UIModule>(
      {"Log", "VarnelTool", "Cookie"});
}

Names EngineTypes() {
  return NamesOf<Vec2, Vec3, Vec4, Quat, Mat4, Scene, SceneObject, Component, Area, ScrollView,
                 TouchDispatcher, Camera, Lens, Fog, Lighting, Lightmaps, Material, Mesh, Texture,
                 Drawable, MeshView, Sprite, Text3D, ParticleEmitter, ClipPlayer, SoundSource,
                 Device, Touch, ScreenSize, Template, WebRequest>(
      {"Clock", "BuiltIn", "Preferences"});
}

Names ValueTypes() { return NamesOf<Vec2, Vec3, Color>(); }

// What belongs to the host alone.
std::vector<Names> HiddenMembers() {
  return {{"Clock", "Advance"},
          {"Device", "AnnounceQuit"},
          {"Device", "QueueTouch", "Touch"},
          {"Device", "SetPaused", "bool"},
          {"Device", "SetScreen", "ScreenSize"},
          {"Scene", "OnShutdown"},
          {"Scene", "Pause", "bool"},
          {"Scene", "Quit"}};
}

Names AddNameSpaceClass(std::string_view namespaceName) {
  return Registered(
      [&](std::string_view its) { return its.substr(0, its.find('.')) == namespaceName; });
}

Names ByProperty() {
  return Registered(
      [](std::string_view its) { return std::ranges::count(LuaParam::HotFix_NameSpace, its) > 0; });
}

}  // namespace sweetspot::LuaCustomExport
