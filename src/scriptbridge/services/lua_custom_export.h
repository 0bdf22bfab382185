#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sweetspot {

struct LuaParam {
  // The namespaces whose types a script may patch.
  static constexpr std::array<std::string_view, 19> HotFix_NameSpace = {
      "AppSettings", "VIP",           "View",        "Core.Audio",    "Currency",
      "Sensitive",   "Core",          "GameVersion", "Core.Graphics", "Core.WebView",
      "Net",         "Core.Platform", "NetProtocal", "Widgets",       "Core.Sdk",
      "Hint",        "Lobby",         "std",         "View.Auto"};
};

// Tells a generator of script bindings what to bind. The running game reads none of it.
namespace LuaCustomExport {

using Names = std::vector<std::string>;

// Signatures of the callbacks that scripts may implement, and of those reached by name.
Names ScriptCallbacks();
Names ReflectedCallbacks();
// What scripts call: of the framework by name, of the framework directly, and of the platform.
Names ReflectedHostTypes();
Names HostTypes();
Names EngineTypes();
Names ValueTypes();
// Each is a type, one of its members and, for an operation, the types of its parameters.
std::vector<Names> HiddenMembers();
inline Names UiTypes() { return {}; }

// The types of the ComponentRegistry whose dotted names begin with that part.
Names AddNameSpaceClass(std::string_view namespaceName);
// Those that lie directly in a namespace of LuaParam::HotFix_NameSpace.
Names ByProperty();

}  // namespace LuaCustomExport
}  // namespace sweetspot
