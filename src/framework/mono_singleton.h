#pragma once

#include "platform/scene/scene.h"

namespace sweetspot {

inline constexpr char kMonoSingletionName[] = "[MonoSingletonRoot]";

// A singleton that is a component. All of them share one persistent scene object.
template <class T>
class MonoSingleton : public Component {
 public:
  static T& Inst() {
    SceneObject* root = Scene::Current().Find(kMonoSingletionName);
    if (!root) {
      root = &SceneObject::Create(kMonoSingletionName);
      root->SetPersistent();
    }
    T* instance = root->Find<T>();
    return instance ? *instance : root->Add<T>();
  }

  void PreInit() {}
};

}  // namespace sweetspot
