#include "scriptbridge/windows/ui_bridge.h"

#include "framework/debuger.h"
#include "framework/util/varnel_tool.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/controls/touch_dispatcher.h"

namespace sweetspot {

void UGUIBridge::InitBridge() {
  SceneObject& object = SceneObject::Create("TouchDispatcher");
  dispatcher_ = object.Add<TouchDispatcher>();
  object.Add<TouchFeed>();
}

UIController& UGUIBridge::CreateUIController(SceneObject& uiObj,
                                             const std::string& uiTemplateName) {
  const NamedType* type = VarnelTool::FindType("WUI" + uiTemplateName);
  Component* added = type && type->make ? &uiObj.Add(type->make({{}, uiObj})) : nullptr;
  auto* controller = dynamic_cast<UIController*>(added);
  Debuger::Assert(controller, "There is no controller WUI{0}", uiTemplateName);
  return *controller;
}

Routine UGUIBridge::LoadUIAsset(UILoadState& loadState, UILoadRequest& request) {
  loadState.UIResourceLoader =
      StaticAssetLoader::Load(TemplateFolder() + "/" + loadState.TemplateName + ".prefab");
  while (!loadState.UIResourceLoader->IsCompleted()) co_await NextFrame();
  request.Asset = loadState.UIResourceLoader->TheAsset();
}

UIWindowAsset::UIWindowAsset(const ComponentSetup& setup)
    : StringArgument(setup.properties["StringArgument"].TextOr("")) {}

}  // namespace sweetspot
