/*
 * Keeps the tree of objects, their poses and their activity. Local poses are stored; the world
 * matrix is a cache that MarkMoved makes stale down the tree and WorldMatrix rebuilds on demand,
 * parents first. Activity also flows downwards, but in two passes: SpreadActivity updates the
 * flags, then AnnounceActivity tells components and subscribers. Parent links and sibling lists
 * must change together, which Create and SetParent see to.
 */
#include "platform/scene/scene_object.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "platform/core/clock.h"
#include "platform/core/engine_log.h"
#include "platform/core/type_name.h"
#include "platform/scene/scene.h"

namespace sweetspot {
namespace {

// As near as three numbers can say it: a turned child of a stretched parent is also sheared.
Vec3 WorldScale(const SceneObject* object) {
  return object ? WorldScale(object->Parent()) * object->LocalScale() : Vec3(1);
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto& objects = Scene::Current().objects_;
  SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
  object.slot_ = objects.size() - 1;
  object.parent_ = parent;
  // Both flags start out equal, so creation itself raises no ActiveChanged.
  object.activeInScene_ = object.announcedActive_ = !parent || parent->activeInScene_;
  object.Siblings().push_back(&object);
  return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy(double delay) {
  // A scene that is being torn down takes all its objects with it anyway.
  if (Scene* scene = Runtime::Find<Scene>()) {
    // Repeated calls add further entries, and the earliest due time wins.
    scene->doomedObjects_.push_back({this, Clock::Time() + delay});
  }
}

void SceneObject::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  // Checked before anything changes, so a throw leaves the tree as it was.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) throw std::invalid_argument(name_ + " cannot be put under itself");
  }
  // Read while the old parent still applies; afterwards they would be worked out through the new
  // one.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale(this);

  // Siblings depends on parent_, so the object must leave the old list before that changes and
  // join the new one after.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 above = WorldScale(parent);
    // A world scale of 6 under a parent of scale 2 becomes a local 3. If the parent is flat along
    // an axis, the local scale stays, as the division would have no finite result.
    if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
  }
  RefreshActivity();
}

SceneObject* SceneObject::FindPath(std::string_view path) {
  if (path.empty()) return this;
  // For "arm/hand" the name is "arm" and the search goes on with "hand". At the last name the
  // start is capped at the end of the path, which leaves the empty path and so returns the child.
  // Only the first child of a matching name is followed.
  const std::string_view name = path.substr(0, path.find('/'));
  for (SceneObject* child : children_) {
    if (child->name_ == name)
      return child->FindPath(path.substr(std::min(name.size() + 1, path.size())));
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name_ == name) return child;
    if (SceneObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
  localPosition_ = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  localRotation_ = NormalizedRotation(rotation);
  MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  localScale_ = scale;
  MarkMoved();
}

Quat SceneObject::Rotation() const {
  // Built from the rotations alone, because a world matrix also contains scale and shear.
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void SceneObject::SetPosition(const Vec3& position) {
  if (!parent_) {
    SetLocalPosition(position);
    return;
  }
  // A parent that is squashed flat has no place that reaches there.
  const Mat4& above = parent_->WorldMatrix();
  if (glm::determinant(above) != 0) SetLocalPosition(glm::inverse(above) * Vec4(position, 1));
}

void SceneObject::SetRotation(const Quat& rotation) {
  const Quat above = parent_ ? parent_->Rotation() : kNoRotation;
  // The conjugate is the inverse here, as the stored rotations have unit length.
  SetLocalRotation(glm::conjugate(above) * NormalizedRotation(rotation));
}

Mat4 SceneObject::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(localRotation_);
  // Scaling the columns applies the scale before the rotation: with (2, 1, 1) only the object's
  // own x axis doubles.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale_[axis];
  matrix[3] = Vec4(localPosition_, 1);
  return matrix;
}

const Mat4& SceneObject::WorldMatrix() const {
  if (std::exchange(worldIsStale_, false)) {
    // Refreshing the parent first keeps the rule that MarkMoved relies on: a fresh object has only
    // fresh ancestors.
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
  }
  return worldMatrix_;
}

void SceneObject::Translate(const Vec3& offset) { SetPosition(Position() + Rotation() * offset); }

void SceneObject::Rotate(const Vec3& axis, float degrees) {
  // Multiplied on the right, which makes the axis one of the object's own.
  SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  // Set before RefreshRunning, which may wake the component and let it use its object.
  added.object_ = this;
  added.RefreshRunning();
  return added;
}

std::vector<SceneObject*>& SceneObject::Siblings() {
  return parent_ ? parent_->children_ : Scene::Current().roots_;
}

void SceneObject::MarkMoved() {
  // An object that is already stale has only stale descendants, so the walk can end here.
  if (std::exchange(worldIsStale_, true)) return;
  for (SceneObject* child : children_) child->MarkMoved();
}

// The whole tree has its new state before the first callback looks at it.
void SceneObject::RefreshActivity() {
  std::vector<SceneObject*> changed;
  SpreadActivity(changed);
  for (SceneObject* object : changed) object->AnnounceActivity();
}

void SceneObject::SpreadActivity(std::vector<SceneObject*>& changed) {
  const bool active = active_ && (!parent_ || parent_->activeInScene_);
  // Stops where nothing changes. Switching off a parent with one active child and one that is
  // itself off lists the parent and the first child only.
  if (std::exchange(activeInScene_, active) == active) return;
  changed.push_back(this);
  for (SceneObject* child : children_) child->SpreadActivity(changed);
}

void SceneObject::AnnounceActivity() {
  // By index, since a component may add others as it wakes.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshRunning();
  // A component may switch the object back while it is being told. The value then equals the last
  // one announced, and no event is raised.
  if (std::exchange(announcedActive_, activeInScene_) == activeInScene_) return;
  Guarded([this] { activeChanged_.Raise(activeInScene_); });
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::invalid_argument(name_ + " has no " + TypeName(type));
}

}  // namespace sweetspot
