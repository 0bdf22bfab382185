#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine/varnel_behaviour.h"
#include "framework/util/varnel_extensions.h"
#include "platform/core/type_name.h"
#include "platform/scene/scene_object.h"

namespace sweetspot {

using UIArgs = std::vector<std::any>;

// The logic of one window of the UIModule. For the plain bridge, the controller of the window
// "Login" is the class WUILogin, registered under that name in the ComponentRegistry.
class UIController : public VarnelBehaviour {
 public:
  virtual void OnInit() {}
  // The window opens when `doOpen` is called, at once or later.
  virtual void BeforeOpen(const UIArgs& /*onOpenArgs*/, std::function<void()> doOpen) { doOpen(); }
  virtual void OnOpen(const UIArgs& /*args*/) {}
  virtual void OnClose() {}

  // The object at the path below `findTrans`, or else below its own, or that object's component T.
  template <class T>
  Handle<T> GetControl(std::string_view uri, SceneObject* findTrans = nullptr,
                       bool isLog = true) const {
    SceneObject* found = FindAt(uri, findTrans, isLog);
    if constexpr (std::is_same_v<T, SceneObject>) {
      return found;
    } else {
      return found ? found->Find<T>() : nullptr;
    }
  }

  // The first descendant of that name, depth first. Its absence is logged.
  Handle<SceneObject> FindGameObject(std::string_view name) const {
    return FindNamed(name, "Find GemeObject Error: ");
  }
  template <class T>
  Handle<T> FindControl(std::string_view name) const {
    const SceneObject* found = FindNamed(name, "Find UI Control Error: ");
    return found ? found->Find<T>() : nullptr;
  }

  static void DestroyGameObjectChildren(SceneObject& object);
  template <class T>
  static T GetFromArgs(const UIArgs& openArgs, int offset, bool isLog = true) {
    return VarnelExtensions::Get<T>(openArgs, offset, isLog);
  }

  // These go to the UIModule. Without a name it closes its own window.
  static void OpenWindow(const std::string& uiName, UIArgs args = {});
  void CloseWindow(const std::string& uiName = {}) const;
  template <class T>
  static void CallUI(std::function<void(Handle<T>)> callback) {
    CallWindow(WindowNameOf(typeid(T)),
               [callback](UIController& ui) { callback(dynamic_cast<T*>(&ui)); });
  }

  // The name of a controller's class without its "WUI".
  static std::string WindowNameOf(const std::type_info& type);

  std::string UITemplateName;
  std::string UIName;

 protected:
  SceneObject* FindAt(std::string_view uri, SceneObject* findTrans, bool isLog) const;

 private:
  SceneObject* FindNamed(std::string_view name, std::string_view error) const;
  static void CallWindow(const std::string& name, std::function<void(UIController&)> callback);
};

}  // namespace sweetspot
