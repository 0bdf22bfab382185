#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ease.h"
#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/widgets/geometry.h"

namespace sweetspot {

class Container;
class Group;
class SceneObject;
struct Painter;

// A rectangle of the UI. It lives until it or a container around it is disposed, so one that is
// taken from its parent can be added again later. Lengths are design units, with y downwards;
// global coordinates are screen pixels. What it is given with DisposeTo ends with it.
class Widget : public Tracked, public Disposables {
 public:
  // The only way to make a widget. It has no parent yet.
  template <class T>
  static T& Make() {
    return static_cast<T&>(Keep(std::make_unique<T>()));
  }

  virtual ~Widget();
  // How many widgets there are.
  static std::size_t LiveCount();
  // Takes it from its parent and empties its handles and those of all in it. References stay valid
  // until the end of the step, so a widget may be disposed from its own events.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Container* Parent() const { return parent_; }
  void RemoveFromParent();
  Group* OwningGroup() const;
  void SetGroup(Handle<Group> group);

  // In the parent: of the top left corner, or of the pivot when that is the anchor.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position) { position_ = position; }
  // Shifts it without changing its position.
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  // Degrees, clockwise, not wrapped.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }
  // The point that it turns and scales about, in shares of its size.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot, bool asAnchor = false);
  // In the parent, before it is shifted, turned or scaled.
  Vec2 TopLeft() const;
  void SetTopLeft(Vec2 corner) { position_ += corner - TopLeft(); }
  // Centres it in its parent, or in the root when it has none.
  void Center();

  // The shares of its parent's growth by which it moves and by which it grows.
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor) { anchor_ = anchor; }
  void SetStretch(Vec2 stretch) { stretch_ = stretch; }
  // How far its parent's growth has moved it, and has grown it.
  Vec2 AnchorShift() const { return parentGrowth_ * anchor_; }
  Vec2 StretchGrowth() const { return parentGrowth_ * stretch_; }
  // Gives it the root's size, now and whenever that changes.
  void KeepRootSize();

  Vec2 LocalToGlobal(Vec2 point) const { return ToScreen().Apply(point); }
  Vec2 GlobalToLocal(Vec2 point) const { return ToScreen().Undo(point); }
  Rect GlobalBounds() const { return ToScreen().Bounds({{0, 0}, size_}); }

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  // For controllers: hides it apart from SetVisible.
  void SetOnPage(bool onPage) { onPage_ = onPage; }
  // Whether it is under the root and nothing hides it, its groups or its ancestors.
  bool IsShown() const;
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // Touches pass through an untouchable widget and all in it.
  bool IsTouchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }
  // Whether its own rectangle takes touches. Buttons, lists and shapes start opaque.
  bool IsOpaque() const { return opaque_; }
  void SetOpaque(bool opaque) { opaque_ = opaque; }
  // A disabled widget is grey, and the touches that it takes do nothing.
  bool IsEnabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool ClicksOnDown() const { return clicksOnDown_; }
  void SetClicksOnDown(bool onDown) { clicksOnDown_ = onDown; }
  // The frontmost widget, of this one and those in it, that takes a touch at a point of its parent.
  Widget* HitTest(Vec2 point);

  // Tweens run on the unscaled clock, with a parent or without. A new one replaces a running one of
  // the same kind, whose callback is dropped.
  using Done = std::function<void()>;
  void TweenPosition(Vec2 to, double seconds, Ease ease, Done done = {});
  void TweenScale(Vec2 to, double seconds, Ease ease, Done done = {});
  void TweenRotation(float to, double seconds, Ease ease, Done done = {});

  // A scene object of its own to hang things under. No camera draws them, and they are destroyed
  // with the widget.
  SceneObject& Node();

  // Paints it and all in it, given its parent's painter.
  void Draw(const Painter& parentPainter) const;

  // A finger went down and came up on it or on something in it, without dragging a list.
  Event<> clicked;
  // The game's own.
  std::any data;

 protected:
  enum class TweenKind { Position, Scale, Rotation, Value };

  Widget() = default;

  // `apply` gets the eased progress.
  void StartTween(TweenKind kind, double seconds, Ease ease, std::function<void(float)> apply,
                  Done done = {});
  void StopTween(TweenKind kind);

  virtual Placement ToParent() const;
  virtual bool IsRoot() const { return false; }
  virtual bool IsGrey() const { return !enabled_; }
  virtual void Paint(const Painter&) const {}
  virtual Widget* HitTestInside(Vec2 localPoint);
  // Once a step.
  virtual void Advance() {}
  virtual void OnResized(Vec2 /*growth*/) {}
  virtual void OnPressed(bool /*pressed*/) {}
  virtual void OnClick() { clicked.Raise(); }
  virtual void OnDispose() {}

 private:
  friend class Container;
  friend class TouchRouter;
  friend class WidgetStore;

  struct Tween {
    TweenKind kind;
    double start;
    double seconds;
    Ease ease;
    std::function<void(float)> apply;
    Done done;
  };

  static Widget& Keep(std::unique_ptr<Widget> widget);
  Placement ToScreen() const;
  bool IsShownInParent() const;
  void FollowParent(Vec2 growth);
  void AdvanceTweens();

  std::string name_;
  Container* parent_ = nullptr;
  Handle<Group> group_;
  Handle<SceneObject> node_;
  Vec2 position_{0};
  Vec2 offset_{0};
  Vec2 size_{0};
  Vec2 scale_{1};
  Vec2 pivot_{0};
  Vec2 anchor_{0};
  Vec2 stretch_{0};
  Vec2 parentGrowth_{0};
  Color tint_{1};
  float rotation_ = 0;
  float alpha_ = 1;
  bool pivotIsAnchor_ = false;
  bool visible_ = true;
  bool onPage_ = true;
  bool touchable_ = true;
  bool opaque_ = false;
  bool enabled_ = true;
  bool clicksOnDown_ = false;
  bool disposed_ = false;
  std::vector<Tween> tweens_;
  Subscription rootSize_;
};

}  // namespace sweetspot
