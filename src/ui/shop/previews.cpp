/*
 * Loads models, poses them and puts them into a panel's holder. A role is turned and scaled
 * itself. A bat or ball spins inside a wrapper, which takes the tilt and the size.
 */
#include "ui/shop/previews.h"

#include "framework/log_streams.h"
#include "framework/resources/res_manager.h"
#include "framework/util/game_object_extends.h"
#include "game/stadium/auto_rotate.h"
#include "platform/widgets/shape.h"
#include "settings/tables.h"
#include "ui/toolkit/ui_helper.h"

namespace sweetspot::Previews {

Stream<Handle<SceneObject>> Load(const std::string& ab) {
  return ResManager::Inst().GetNewGameObjectAsObservable(ab, ResLoadType::AB);
}

Stream<Handle<SceneObject>> Load(const std::string& ab, int id) {
  return Load(ab).Pipe(LogW::Traced(fmt::format("Sync load Role:{0} ", id)));
}

SceneObject& PoseRole(SceneObject& model, const RoleSetting& role, float scale) {
  model.Rotate(kUp, 180);
  model.SetLocalScale(Vec3(role.ui_scale * scale));
  UIHelper::ChangeRoleUIShader(model);
  return model;
}

SceneObject& Wrap(SceneObject& model) {
  SceneObject& wrapper = SceneObject::Create();
  model.SetParent(&wrapper);
  return wrapper;
}

SceneObject& SpinTilted(SceneObject& model) {
  model.Add<AutoRotate>();
  // The tilt goes on the wrapper, as a rotation set on the model would be mixed with its spin.
  SceneObject& wrapper = Wrap(model);
  wrapper.SetLocalRotation(QuatXyzw(-40, -80, 51, 1));
  return wrapper;
}

void Show(SceneObject& object, Shape& holder) {
  holder.SetModel(GameObjectExtends::UnderFGUI(object));
}

void ShowRole(SceneObject& model, const RoleSetting& role, Shape& holder) {
  // A role with a ui_scale of 1.5 in a holder of scale 2 ends at 1.5 * 50 * 2 = 150.
  Show(PoseRole(model, role, kScale * holder.Scale().x), holder);
}

void ShowSpinning(SceneObject& model, Shape& holder) {
  SceneObject& wrapper = SpinTilted(model);
  // Sizing the wrapper leaves the model's own scale as it was loaded.
  wrapper.SetLocalScale(Vec3(kScale * holder.Scale().x));
  Show(wrapper, holder);
}

}  // namespace sweetspot::Previews
