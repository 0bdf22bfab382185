#pragma once

namespace sweetspot {

class Scene;

// Wires the application together, and names the scenes that `--scene` and Scene::Load can open.
void RegisterScenes(Scene& scene);

}  // namespace sweetspot
