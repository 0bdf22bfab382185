/*
 * Creates, destroys, finds and places scene objects for the stadium code, with creation and
 * destruction going through ResManager.
 */
#include "game/stadium/props.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "framework/resources/res_manager.h"

namespace sweetspot::Props {

SceneObject& Spawn(const std::string& path) {
  return ResManager::Inst().GetNewPrefabGO(path, ResLoadType::AB);
}

SceneObject& Spawn(const std::string& path, const Vec3& position) {
  return ResManager::Inst().GetNewPrefabGO(path, ResLoadType::AB, position);
}

void Discard(Handle<SceneObject>& object) {
  // The exchange runs before the call, so code reached from the destruction already sees an empty
  // handle.
  ResManager::Inst().DestroyNewPrefabGO(std::exchange(object, nullptr));
}

SceneObject& Anchor(const SceneObject& model, std::string_view name) {
  if (SceneObject* anchor = model.FindDescendant(name)) return *anchor;
  throw std::runtime_error(fmt::format("\"{}\" has no anchor \"{}\"", model.Name(), name));
}

void Pin(SceneObject& object, SceneObject* anchor) {
  object.SetParent(anchor);
  // The local position is relative to the parent, so it is set after the parent change.
  object.SetLocalPosition(Vec3{0});
}

}  // namespace sweetspot::Props
