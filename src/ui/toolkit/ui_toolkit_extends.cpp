/*
 * Converts positions between widgets, the screen and the scene, and plays transitions and clips
 * once. The conversions that involve the scene go through the main camera and need one to exist.
 */
#include "ui/toolkit/ui_toolkit_extends.h"

#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/movie_clip.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot::UIToolkitExtends {
namespace {

// The UI measures the screen from its top, cameras from its bottom.
Vec2 FlipY(Vec2 point) { return {point.x, Runtime::Get<Device>().Screen().height - point.y}; }

Handle<Camera> MainCamera() { return Camera::Main(); }

}  // namespace

// A position is relative to the widget's parent, so the parent converts it. Without a parent it is
// taken as global already.
Vec2 GetXYGlobal(const Widget& widget) {
  return widget.Parent() ? widget.Parent()->LocalToGlobal(widget.Position()) : widget.Position();
}

Vec2 GetXYLocal(const Widget& widget, const Widget& newParent) {
  return newParent.GlobalToLocal(GetXYGlobal(widget));
}

Vec2 ToUIGlobalXY(const SceneObject& object) {
  return UiRoot::Inst().GlobalToLocal(FlipY(MainCamera()->WorldToScreen(object.Position())));
}

Vec3 GetWorldPos(const Widget& widget, int zDis) {
  // On a screen 1000 high, a widget at y = 200 is at y = 800 for the camera.
  return MainCamera()->ScreenToWorld(Vec3(FlipY(GetXYGlobal(widget)), zDis));
}

// Compares the name of the object that carries the camera. The first match wins, and no match
// gives null.
Camera* FindCamera(std::string_view name) {
  for (Camera* camera : Camera::All()) {
    if (camera->Object().Name() == name) return camera;
  }
  return nullptr;
}

void PlayOnce(Transition& transition, std::function<void()> onComplete, float delay) {
  transition.JumpToEnd();
  transition.Play(std::move(onComplete), delay);
}

void PlayOnceReverse(Transition& transition, std::function<void()> onComplete, float delay) {
  transition.JumpToEnd();
  transition.PlayReverse(std::move(onComplete), delay);
}

void PlayOnce(MovieClip& clip, std::function<void()> onComplete) {
  // The listener is attached before the clip starts, and Take(1) removes it after one end, so a
  // later play does not call it again.
  if (onComplete)
    Streams::From(clip.ended).Take(1).Subscribe(std::move(onComplete)).DisposeTo(clip);
  clip.PlayOnce();
}

Stream<> PlayOnceAsObservable(MovieClip& clip) {
  return Stream<>::Create(
      [clip = Handle(clip)](const Observer<>& out) { PlayOnce(*clip, [out] { out.Next(); }); });
}

void SetTextVar(Label& label, int value) { label.SetVariable("v", std::to_string(value)); }

}  // namespace sweetspot::UIToolkitExtends
