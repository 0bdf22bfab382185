#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "platform/stream/stream.h"

namespace sweetspot {

class Shape;
struct RoleSetting;

// Roles, bats and balls as the panels show them.
namespace Previews {

// Design units to a model unit, in a holder of scale 1.
inline constexpr float kScale = 50;

// A new copy of the model, when it has loaded.
Stream<Handle<SceneObject>> Load(const std::string& ab);
// The same, traced under the id of the model's row.
Stream<Handle<SceneObject>> Load(const std::string& ab, int id);

// Turns a role to face the viewer, at `scale` times its size for panels, in the UI's material.
SceneObject& PoseRole(SceneObject& model, const RoleSetting& role, float scale = 1);
// A new object around the model.
SceneObject& Wrap(SceneObject& model);
// Wraps a bat or a ball so that it spins about its length, leaning towards the viewer.
SceneObject& SpinTilted(SceneObject& model);

void Show(SceneObject& object, Shape& holder);
// Shows a role, or a spinning bat or ball, at the size that the holder's scale asks for.
void ShowRole(SceneObject& model, const RoleSetting& role, Shape& holder);
void ShowSpinning(SceneObject& model, Shape& holder);

}  // namespace Previews
}  // namespace sweetspot
