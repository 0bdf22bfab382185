#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/stream/stream.h"

namespace sweetspot {

class Camera;
class Label;
class MovieClip;
class SceneObject;
class Transition;
class Widget;

namespace UIToolkitExtends {

// The widget's position on the screen, and in another parent.
Vec2 GetXYGlobal(const Widget& widget);
Vec2 GetXYLocal(const Widget& widget, const Widget& newParent);
// Where the main camera shows the object, in the root's coordinates.
Vec2 ToUIGlobalXY(const SceneObject& object);
// The point of the scene that lies behind the widget's position, `zDis` from the main camera.
Vec3 GetWorldPos(const Widget& widget, int zDis);
Camera* FindCamera(std::string_view name);

// A play that is still running jumps to its end first, without its callback.
void PlayOnce(Transition& transition, std::function<void()> onComplete = {}, float delay = 0);
void PlayOnceReverse(Transition& transition, std::function<void()> onComplete = {},
                     float delay = 0);

// Plays the clip from its first frame to its last.
void PlayOnce(MovieClip& clip, std::function<void()> onComplete = {});
// Plays the clip when subscribed and yields at its end. It never completes.
Stream<> PlayOnceAsObservable(MovieClip& clip);

// Sets the label's variable "v".
void SetTextVar(Label& label, int value);

}  // namespace UIToolkitExtends
}  // namespace sweetspot
