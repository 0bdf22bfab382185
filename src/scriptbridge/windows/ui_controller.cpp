/*
 * Passes a controller's requests on to the shared UIModule and answers its lookups in the window's
 * object tree. The header's typed templates rest on these untyped functions: FindAt follows a
 * path, FindNamed searches by name, and WindowNameOf turns a controller's class into the name
 * UIModule knows.
 */
#include "scriptbridge/windows/ui_controller.h"

#include "framework/log.h"
#include "framework/util/varnel_tool.h"
#include "scriptbridge/windows/ui_module.h"

namespace sweetspot {

void UIController::DestroyGameObjectChildren(SceneObject& object) {
  VarnelTool::DestroyGameObjectChildren(object);
}

void UIController::OpenWindow(const std::string& uiName, UIArgs args) {
  UIModule::Instance().OpenWindow(uiName, std::move(args));
}

void UIController::CloseWindow(const std::string& uiName) const {
  UIModule::Instance().CloseWindow(uiName.empty() ? UIName : uiName);
}

std::string UIController::WindowNameOf(const std::type_info& type) {
  constexpr std::string_view kPrefix = "WUI";
  const std::string name = TypeName(type);
  // "sweetspot::WUILogin" is cut after its last colon to "WUILogin", then loses three characters
  // to give "Login". Without a colon, rfind gives npos, which wraps to 0 when 1 is added, so the
  // whole name is kept.
  return name.substr(name.rfind(':') + 1).erase(0, kPrefix.size());
}

SceneObject* UIController::FindAt(std::string_view uri, SceneObject* findTrans, bool isLog) const {
  SceneObject* found = (findTrans ? *findTrans : Object()).FindPath(uri);
  if (!found && isLog) Log::Error("Get UI<{0}> Control Error: {1}", Object().Name(), uri);
  return found;
}

SceneObject* UIController::FindNamed(std::string_view name, std::string_view error) const {
  SceneObject* found = Object().FindDescendant(name);
  if (!found) Log::Error("{0}{1}", error, name);
  return found;
}

void UIController::CallWindow(const std::string& name,
                              std::function<void(UIController&)> callback) {
  UIModule::Instance().CallUI(name, [callback](UIController& ui, const UIArgs&) { callback(ui); });
}

}  // namespace sweetspot
