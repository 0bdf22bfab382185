#pragma once

#include <string>

#include "platform/scene/routine.h"
#include "scriptbridge/windows/ui_load_state.h"

namespace sweetspot {

class TouchDispatcher;
struct ComponentSetup;

struct UILoadRequest {
  Handle<SceneObject> Asset;
};

// How the UIModule comes by a window's object and its controller.
class IUIBridge {
 public:
  virtual ~IUIBridge() = default;

  virtual void InitBridge() = 0;
  virtual UIController& CreateUIController(SceneObject& uiObj,
                                           const std::string& uiTemplateName) = 0;
  // Sees every window before it is initialised.
  virtual void UIObjectFilter(UIController& controller, SceneObject& uiObject) = 0;
  // Fills the request and the state's loader. Both outlive the routine.
  virtual Routine LoadUIAsset(UILoadState& loadState, UILoadRequest& request) = 0;
};

// The plain bridge: the window "Login" is the template "UI/Login.prefab" with a WUILogin on it.
class UGUIBridge : public IUIBridge {
 public:
  void InitBridge() override;
  UIController& CreateUIController(SceneObject& uiObj, const std::string& uiTemplateName) override;
  void UIObjectFilter(UIController&, SceneObject&) override {}
  Routine LoadUIAsset(UILoadState& loadState, UILoadRequest& request) override;

 protected:
  virtual std::string TemplateFolder() const { return "UI"; }

  Handle<TouchDispatcher> dispatcher_;
};

// Lets a window's template carry a text for its controller.
class UIWindowAsset final : public Component {
 public:
  explicit UIWindowAsset(const ComponentSetup& setup);

  std::string StringArgument;
};

}  // namespace sweetspot
