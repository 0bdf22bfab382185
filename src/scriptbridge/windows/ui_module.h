#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "scriptbridge/windows/ui_bridge.h"

namespace sweetspot {

// Loads windows from their templates, and opens and closes them by name. A static window stays
// loaded when it is closed; a dynamic one is a named copy of a static one, and ends when closed.
// The setting UIModuleBridge of [Varnel.UI] names its bridge.
class UIModule : public Singleton<UIModule> {
 public:
  static UIModule& Instance() { return Inst(); }

  UIModule();

  // Loads the window first if it is unknown. An open one is closed and opened again.
  UILoadStatePtr OpenWindow(const std::string& uiTemplateName, UIArgs args = {});
  // Throws for a window that is known already.
  UILoadStatePtr LoadWindow(const std::string& windowTemplateName, bool openWhenFinish,
                            UIArgs args = {});
  UILoadStatePtr OpenDynamicWindow(const std::string& templateName, const std::string& instanceName,
                                   UIArgs args = {});
  void CloseWindow(const std::string& name);
  void ToggleWindow(const std::string& name, UIArgs args = {});
  // The newest first.
  void CloseAllWindows();
  // Replaces a loaded window by a new one, which opens if the first was asked to while it loaded.
  RoutineHandle ReloadWindow(const std::string& name, std::function<void()> callback = {});
  void DestroyWindow(const std::string& name);
  void DestroyAllWindows();

  // Calls back with the window's controller as soon as there is one, loading it if need be.
  void CallUI(const std::string& uiTemplateName, UICallback callback, UIArgs args = {});
  // The same, but an unknown window is an error.
  void CallDynamicUI(const std::string& uiName, UICallback callback, UIArgs args = {});

  bool IsOpen(const std::string& name) const;
  bool IsLoad(const std::string& name) const { return GetUIState(name) != nullptr; }
  Handle<UIController> GetUIBase(const std::string& name) const;
  UILoadStatePtr GetUIState(const std::string& name) const;
  int LoadingUICount() const { return loadingUICount_; }
  void SetLoadingUICount(int count);

  // These name a window by the class of its controller.
  template <class T>
  void CallUI(std::function<void(Handle<T>, const UIArgs&)> callback, UIArgs args) {
    const auto asT = [callback](UIController& ui, const UIArgs& given) {
      callback(dynamic_cast<T*>(&ui), given);
    };
    CallUI(UIController::WindowNameOf(typeid(T)), asT, std::move(args));
  }
  template <class T>
  void CallUI(std::function<void(Handle<T>)> callback) {
    CallUI<T>([callback](Handle<T> ui, const UIArgs&) { callback(ui); }, {});
  }
  void CloseWindow(const std::type_info& type) { CloseWindow(UIController::WindowNameOf(type)); }
  template <class T>
  void CloseWindow() {
    CloseWindow(typeid(T));
  }
  template <class T>
  void ToggleWindow(UIArgs args = {}) {
    ToggleWindow(UIController::WindowNameOf(typeid(T)), std::move(args));
  }
  template <class T>
  bool IsOpen() const {
    return IsOpen(UIController::WindowNameOf(typeid(T)));
  }

  // Each is raised after the controller's operation of the same name.
  Event<UIController&> OnInitEvent;
  Event<UIController&> OnOpenEvent;
  Event<UIController&> OnCloseEvent;

 private:
  UILoadStatePtr AddState(const std::string& templateName, const std::string& instanceName,
                          bool openWhenFinish, UIArgs args);
  Routine LoadUIAssetBundle(UILoadStatePtr state, std::function<void()> callback);
  void CopyWindow(UILoadStatePtr state, std::function<void()> callback);
  void InitWindow(UILoadState& state, SceneObject& object);
  void OnOpen(UILoadState& state, UIArgs args);
  void OnClose(UIController& window);

  std::shared_ptr<IUIBridge> uiBridge_;
  // Oldest first.
  std::vector<UILoadStatePtr> uiWindows_;
  int loadingUICount_ = 0;
};

class VarnelUIModule final : public UIModule {};

}  // namespace sweetspot
