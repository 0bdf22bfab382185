/*
 * Keeps one shared state per window, found by instance name, and takes it from loading through
 * opening and closing to destruction. A static window is loaded by the routine LoadUIAssetBundle
 * through the bridge, while a copy is made by CopyWindow once its template's window has loaded.
 * Both paths meet in InitWindow, which attaches the controller and ends the loading phase. Until
 * then, opens, closes and callbacks are recorded in the state and InitWindow acts on them.
 */
#include "scriptbridge/windows/ui_module.h"

#include <algorithm>
#include <ranges>

#include "framework/debuger.h"
#include "framework/engine/app_engine.h"
#include "framework/resources/varnel_resource_module.h"
#include "framework/util/varnel_tool.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/assets/template.h"

namespace sweetspot {
namespace {

// Gives null both when no bridge is configured and when the configured type is unknown; the second
// case is logged. The constructor then falls back to UGUIBridge.
std::shared_ptr<IUIBridge> ConfiguredBridge() {
  const std::string name = AppEngine::GetConfig("Varnel.UI", "UIModuleBridge").value_or("");
  if (name.empty()) return nullptr;
  const NamedType* type = VarnelTool::FindType(name);
  if (!type) {
    Log::Error("Cannot find UIBridge Type: {0}", name);
    return nullptr;
  }
  Log::Debug("Use UI Bridge: {0}", name);
  return type->Create<IUIBridge>();
}

// The loader goes at once: if it lingered, the next load would be handed the destroyed window.
void DropLoader(UILoadState& state) {
  if (state.UIResourceLoader) state.UIResourceLoader->ForceDispose();
  state.UIResourceLoader.Release();
}

}  // namespace

UIModule::UIModule() : uiBridge_(ConfiguredBridge()) {
  if (!uiBridge_) uiBridge_ = std::make_shared<UGUIBridge>();
  uiBridge_->InitBridge();
}

UILoadStatePtr UIModule::OpenWindow(const std::string& uiTemplateName, UIArgs args) {
  const UILoadStatePtr state = GetUIState(uiTemplateName);
  if (!state) return LoadWindow(uiTemplateName, true, std::move(args));
  OnOpen(*state, std::move(args));
  return state;
}

UILoadStatePtr UIModule::LoadWindow(const std::string& windowTemplateName, bool openWhenFinish,
                                    UIArgs args) {
  const bool isNew = !IsLoad(windowTemplateName);
  if (!isNew) Log::Error("[LoadWindow]多次重复LoadWindow: {0}", windowTemplateName);
  Debuger::Assert(isNew);

  // The state joins the list before the routine starts, so a request made during the load finds it
  // instead of starting a second load.
  const UILoadStatePtr state =
      AddState(windowTemplateName, windowTemplateName, openWhenFinish, std::move(args));
  state->IsStaticUI = true;
  VarnelResourceModule::Instance().StartRoutine(LoadUIAssetBundle(state, {}));
  return state;
}

UILoadStatePtr UIModule::OpenDynamicWindow(const std::string& templateName,
                                           const std::string& instanceName, UIArgs args) {
  // A known copy is reopened under its own name, and a copy still loading just takes the new
  // arguments. In both cases templateName goes unused.
  if (IsLoad(instanceName)) return OpenWindow(instanceName, std::move(args));
  // A copy under the template's own name would wait for itself.
  Debuger::Assert(instanceName != templateName, "A copy of {0} needs another name", templateName);
  const UILoadStatePtr state = AddState(templateName, instanceName, true, std::move(args));
  CopyWindow(state, {});
  return state;
}

void UIModule::CloseWindow(const std::string& name) {
  const UILoadStatePtr state = GetUIState(name);
  if (!state) {
    if (AppEngine::IsDebugBuild()) Log::Warning("[CloseWindow]没有加载的UIWindow: {0}", name);
  } else if (state->IsLoading) {
    if (AppEngine::IsDebugBuild()) Log::Info("[CloseWindow]IsLoading的{0}", name);
    // There is no object to hide yet, so the close cancels the pending open. The load itself goes
    // on and its queued callbacks are kept.
    state->OpenWhenFinish = false;
  } else {
    // The object is deactivated before OnClose, so IsOpen already answers false inside the
    // controller's OnClose and the listeners of OnCloseEvent.
    state->UIWindow->Object().SetActive(false);
    OnClose(*state->UIWindow);
    if (!state->IsStaticUI) DestroyWindow(state->InstanceName);
  }
}

void UIModule::ToggleWindow(const std::string& name, UIArgs args) {
  if (IsOpen(name)) {
    CloseWindow(name);
  } else {
    OpenWindow(name, std::move(args));
  }
}

void UIModule::CloseAllWindows() {
  // Names are collected first because closing a copy erases its state from uiWindows_, which would
  // upset a loop over that list. With A, B and C open in order of age, the calls go to C, B, A.
  std::vector<std::string> open;
  for (const UILoadStatePtr& state : uiWindows_) {
    if (IsOpen(state->InstanceName)) open.push_back(state->InstanceName);
  }
  for (const std::string& name : std::views::reverse(open)) CloseWindow(name);
}

RoutineHandle UIModule::ReloadWindow(const std::string& name, std::function<void()> callback) {
  const UILoadStatePtr state = GetUIState(name);
  // A window still loading has no controller either, so it also ends here and its load is left to
  // finish.
  if (!state || !state->UIWindow) {
    Log::Info("{0} has been destroyed", name);
    return {};
  }
  Log::Info("Destroy exist UI Window, maybe for reload");
  // The handle is emptied before the object is destroyed, so the state no longer leads to the old
  // controller. Setting IsLoading afterwards makes new opens and callbacks wait for the
  // replacement.
  std::exchange(state->UIWindow, nullptr)->Object().Destroy();
  state->IsLoading = true;
  if (state->IsStaticUI) {
    return VarnelResourceModule::Instance().StartRoutine(
        LoadUIAssetBundle(state, std::move(callback)));
  }
  CopyWindow(state, std::move(callback));
  // A copy is remade through a callback on its template's window, not a routine of its own, so
  // there is no handle to wait on. Completion is told by the callback alone.
  return {};
}

void UIModule::DestroyWindow(const std::string& name) {
  const UILoadStatePtr state = GetUIState(name);
  if (!state || !state->UIWindow) {
    Log::Info("{0} has been destroyed", name);
    return;
  }
  std::exchange(state->UIWindow, nullptr)->Object().Destroy();
  DropLoader(*state);
  std::erase(uiWindows_, state);
}

void UIModule::DestroyAllWindows() {
  // The loop runs over a copy of the list, since DestroyWindow erases from the real one. The
  // copied pointers also keep the states alive meanwhile.
  for (const UILoadStatePtr& state : std::vector(uiWindows_)) DestroyWindow(state->InstanceName);
}

void UIModule::CallUI(const std::string& uiTemplateName, UICallback callback, UIArgs args) {
  Debuger::Assert(callback);
  UILoadStatePtr state = GetUIState(uiTemplateName);
  // The load is asked not to open the window, so calling an unknown window brings its controller
  // into being but leaves it closed, unless an open request arrives before the load ends.
  if (!state) state = LoadWindow(uiTemplateName, false);
  state->DoCallback(std::move(callback), std::move(args));
}

void UIModule::CallDynamicUI(const std::string& uiName, UICallback callback, UIArgs args) {
  if (!IsLoad(uiName)) {
    Log::Error("找不到UIState: {0}", uiName);
    return;
  }
  CallUI(uiName, std::move(callback), std::move(args));
}

bool UIModule::IsOpen(const std::string& name) const {
  const Handle<UIController> window = GetUIBase(name);
  return window && window->Object().IsActive();
}

Handle<UIController> UIModule::GetUIBase(const std::string& name) const {
  const UILoadStatePtr state = GetUIState(name);
  return state ? state->UIWindow : nullptr;
}

UILoadStatePtr UIModule::GetUIState(const std::string& name) const {
  const auto found = std::ranges::find(uiWindows_, name, &UILoadState::InstanceName);
  return found == uiWindows_.end() ? nullptr : *found;
}

void UIModule::SetLoadingUICount(int count) {
  loadingUICount_ = count;
  if (count < 0) Log::Error("Error ---- LoadingUICount < 0");
}

UILoadStatePtr UIModule::AddState(const std::string& templateName, const std::string& instanceName,
                                  bool openWhenFinish, UIArgs args) {
  // IsLoading keeps its default of true here, which makes a new state collect requests until
  // InitWindow clears it.
  return uiWindows_.emplace_back(new UILoadState{.TemplateName = templateName,
                                                 .InstanceName = instanceName,
                                                 .OpenWhenFinish = openWhenFinish,
                                                 .OpenArgs = std::move(args)});
}

// The state is taken by value so that the routine shares its ownership across the suspension, even
// if the list lets go of it.
Routine UIModule::LoadUIAssetBundle(UILoadStatePtr state, std::function<void()> callback) {
  // A loader is present here when a static window is being reloaded. It has to go before the
  // bridge loads again and puts a new one in the state.
  if (state->UIResourceLoader) {
    Log::Info("Release UI ResourceLoader: {0}", state->UIResourceLoader->Url());
    DropLoader(*state);
    VarnelResourceModule::Collect();
  }
  SetLoadingUICount(loadingUICount_ + 1);
  UILoadRequest request;
  co_await uiBridge_->LoadUIAsset(*state, request);
  Debuger::Assert(request.Asset, "Cannot load the window {0}", state->TemplateName);

  request.Asset->SetActive(false);
  InitWindow(*state, *request.Asset);
  // The count drops after InitWindow, so code run by OnInit or OnOpen still sees this window
  // counted as loading.
  SetLoadingUICount(loadingUICount_ - 1);
  if (callback) callback();
}

void UIModule::CopyWindow(UILoadStatePtr state, std::function<void()> callback) {
  // CallUI loads the template's window first if need be and runs this at once if it is ready. The
  // copy is made from the loader's original, not from the live window, so changes made to the live
  // one are not carried over.
  CallUI(state->TemplateName, [this, state, callback](UIController& original, const UIArgs&) {
    const auto& loader = GetUIState(state->TemplateName)->UIResourceLoader;
    Debuger::Assert(loader && loader->Original(), "{0} has no template", state->TemplateName);
    SceneObject& copy = loader->Original()->Instantiate();
    copy.SetActive(original.Object().IsActive());
    InitWindow(*state, copy);
    if (callback) callback();
  });
}

void UIModule::InitWindow(UILoadState& state, SceneObject& object) {
  object.SetName(state.InstanceName);
  UIController& window = uiBridge_->CreateUIController(object, state.TemplateName);
  state.UIWindow = window;
  window.UITemplateName = state.TemplateName;
  window.UIName = state.InstanceName;
  uiBridge_->UIObjectFilter(window, object);
  // Cleared once the controller and its names are in place but before OnInit, so that a call from
  // OnInit or an OnInitEvent listener acts on the window directly instead of being queued.
  state.IsLoading = false;

  window.OnInit();
  OnInitEvent.Raise(window);
  if (state.OpenWhenFinish) {
    // The arguments are copied, not moved. They stay in the state together with OpenWhenFinish,
    // and a later reload opens the new window with them.
    OnOpen(state, state.OpenArgs);
  } else if (state.IsStaticUI) {
    object.SetActive(false);
  } else {
    // A copy that was closed while it loaded is of no further use. CloseWindow destroys it and
    // removes its state, so the queued callbacks are skipped.
    CloseWindow(state.InstanceName);
    return;
  }
  // Callbacks run after the opening step, so they meet the window already open unless its
  // BeforeOpen puts the opening off.
  state.RunQueuedCallbacks();
}

void UIModule::OnOpen(UILoadState& state, UIArgs args) {
  if (state.IsLoading) {
    state.OpenWhenFinish = true;
    // The latest arguments win: two opens during one load, first with 1 and then with 2, lead to a
    // single opening with 2.
    state.OpenArgs = std::move(args);
    return;
  }
  const Handle<UIController> window = state.UIWindow;
  // An active window gets its OnClose and OnCloseEvent before it is opened again, but its object
  // is not deactivated in between.
  if (window->Object().IsActive()) OnClose(*window);
  window->BeforeOpen(args, [this, window, args] {
    // BeforeOpen may call this much later, when the window has been destroyed; the handle then
    // tests false and the opening is dropped.
    if (!window) return;
    window->Object().SetActive(true);
    window->OnOpen(args);
    OnOpenEvent.Raise(*window);
  });
}

void UIModule::OnClose(UIController& window) {
  window.OnClose();
  OnCloseEvent.Raise(window);
}

}  // namespace sweetspot
