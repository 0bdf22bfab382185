#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "framework/loaders/static_asset_loader.h"
#include "scriptbridge/windows/ui_controller.h"

namespace sweetspot {

using UICallback = std::function<void(UIController& ui, const UIArgs& args)>;

// What the UIModule knows of one window. Requests that come while it loads are folded into it.
struct UILoadState {
  // Calls back with the controller: at once, or when the window has loaded.
  void DoCallback(UICallback callback, UIArgs args);
  void RunQueuedCallbacks();

  std::string TemplateName;
  // The template's name again, unless the window is a copy.
  std::string InstanceName;
  Handle<UIController> UIWindow;
  std::type_index UIType = typeid(UIController);
  bool IsLoading = true;
  // False for a copy.
  bool IsStaticUI = false;
  bool OpenWhenFinish = false;
  UIArgs OpenArgs;
  std::deque<std::pair<UICallback, UIArgs>> CallbacksWhenFinish;
  Held<StaticAssetLoader> UIResourceLoader;
};

using UILoadStatePtr = std::shared_ptr<UILoadState>;

}  // namespace sweetspot
