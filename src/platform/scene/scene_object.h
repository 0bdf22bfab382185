#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/subscription.h"
#include "platform/scene/component.h"

namespace sweetspot {

// What becomes of an object's place when it changes its parent.
enum class Keep { LocalPose, WorldPose };

// A named place in the scene's tree, which carries components. The scene owns it: keep a Handle.
// Subscriptions handed to it end when it is destroyed.
class SceneObject final : public Tracked, public Disposables {
 public:
  // A new, active object at the origin of `parent`, or at the top of the scene.
  static SceneObject& Create(std::string name = {}, SceneObject* parent = nullptr);
  ~SceneObject();

  // Destroys it with its descendants at the end of the step in which `delay` seconds of scaled time
  // have passed. Until then it works as before, and children that are moved away survive.
  void Destroy(double delay = 0);
  // Raised just before its handles become empty.
  Event<>& Destroyed() { return destroyed_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // From 0 to 31; a camera chooses which layers it draws.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // A persistent object at the top of the scene survives Scene::Load.
  bool IsPersistent() const { return persistent_; }
  void SetPersistent(bool persistent = true) { persistent_ = persistent; }
  // Cameras skip such an object and its descendants, because the UI draws them.
  bool IsDrawnElsewhere() const { return drawnElsewhere_; }
  void SetDrawnElsewhere(bool elsewhere) { drawnElsewhere_ = elsewhere; }

  // Its own switch.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  // Whether it and all its ancestors are active.
  bool IsActiveInScene() const { return activeInScene_; }
  // Raised with the new value of IsActiveInScene.
  Event<bool>& ActiveChanged() { return activeChanged_; }

  SceneObject* Parent() const { return parent_; }
  // Makes it the last child of `parent`, or puts it at the top of the scene. Throws when `parent`
  // is the object itself or one of its descendants.
  void SetParent(SceneObject* parent, Keep keep = Keep::LocalPose);
  // In order. Copy the list before a loop that moves children.
  const std::vector<SceneObject*>& Children() const { return children_; }
  // The descendant at a path of child names ("arm/hand"), or null. The empty path is this object.
  SceneObject* FindPath(std::string_view path);
  // The first descendant of that name, depth first, or null.
  SceneObject* FindDescendant(std::string_view name) const;

  const Vec3& LocalPosition() const { return localPosition_; }
  const Quat& LocalRotation() const { return localRotation_; }
  const Vec3& LocalScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  // In the world.
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  // From its own space to its parent's, and to the world's.
  Mat4 LocalMatrix() const;
  const Mat4& WorldMatrix() const;

  // Moves it along its own axes, by world units.
  void Translate(const Vec3& offset);
  // Turns it about an axis of its own.
  void Rotate(const Vec3& axis, float degrees);

  // Adds a component, which wakes inside this call if the object is active in the scene.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Add(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Its first component that is a T, or null.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // The same, but a missing component throws.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  // Every T on it and its descendants, active or not, depth first.
  template <class T>
  std::vector<T*> FindAllInTree() const {
    std::vector<T*> all;
    CollectInto(all);
    return all;
  }

  // The first of those, or null.
  template <class T>
  T* FindInTree() const {
    if (T* found = Find<T>()) return found;
    for (const SceneObject* child : children_) {
      if (T* found = child->FindInTree<T>()) return found;
    }
    return nullptr;
  }

 private:
  friend class Scene;

  explicit SceneObject(std::string name) : name_(std::move(name)) {}

  template <class T>
  void CollectInto(std::vector<T*>& all) const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const SceneObject* child : children_) child->CollectInto(all);
  }

  std::vector<SceneObject*>& Siblings();
  void MarkMoved();
  void RefreshActivity();
  void SpreadActivity(std::vector<SceneObject*>& changed);
  void AnnounceActivity();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable Mat4 worldMatrix_{1};
  // When it is set, it is also set on every descendant.
  mutable bool worldIsStale_ = true;

  int layer_ = 0;
  bool active_ = true;
  bool activeInScene_ = true;
  bool announcedActive_ = true;
  bool persistent_ = false;
  bool drawnElsewhere_ = false;
  bool dying_ = false;
  // Its place in the scene's list of all objects.
  std::size_t slot_ = 0;

  Event<bool> activeChanged_;
  Event<> destroyed_;
};

}  // namespace sweetspot
