#pragma once

#include <string_view>

namespace sweetspot {

class Scene;

// The scenes that RegisterScenes names, of which `--scene` opens one.
inline constexpr std::string_view kSceneNames[] = {"Game", "VersionTest"};

// Wires the application together, and names the scenes that `--scene` and Scene::Load can open.
void RegisterScenes(Scene& scene);

}  // namespace sweetspot
