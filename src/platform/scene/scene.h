#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/scene/atmosphere.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {

// Owns every scene object and calls their components step by step. For its cameras see Camera.
class Scene {
 public:
  static Scene& Current() { return Runtime::Get<Scene>(); }

  Scene();
  ~Scene();
  // Destroys every object, with the usual callbacks.
  void OnShutdown();

  // The objects at the top, oldest first.
  const std::vector<SceneObject*>& Roots() const { return roots_; }
  // The first object of that name that is active in the scene, or null.
  SceneObject* Find(std::string_view name) const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // Names a scene that Load can build.
  void Register(std::string name, std::function<void()> build);
  // Destroys the roots that are not persistent, at the end of the step, and builds the named scene
  // at once. An unknown name throws and changes nothing.
  void Load(std::string_view name);

  // Tell every woken component of an active object.
  void Pause(bool paused);
  void Quit();

  Fog fog;
  Lighting lighting;
  Lightmaps lightmaps;

 private:
  friend class Component;
  friend class SceneObject;

  // The components that one phase calls, in the order they started.
  struct CallList {
    void (Component::*call)();
    bool Component::*wanted;
    std::vector<Handle<Component>> components;

    void Run();
  };

  struct Doomed {
    Handle<SceneObject> object;
    double due;
  };

  void StartComponents();
  void DestroyDue();
  void DestroyNow(SceneObject& object);
  void DestroyNow(Component& component);
  void Finish(SceneObject& object);
  void Free(SceneObject& object);
  void Broadcast(const std::function<void(Component&)>& tell);

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<Handle<Component>> starting_;
  CallList updates_;
  CallList animations_;
  CallList lateUpdates_;
  std::vector<Doomed> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::map<std::string, std::function<void()>, std::less<>> builders_;
  Disposables phases_;
};

}  // namespace sweetspot
