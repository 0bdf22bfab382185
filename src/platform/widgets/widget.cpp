/*
 * Holds what all widgets share: lifetime, placement, visibility, hit testing, drawing and tweens.
 * The store owns the widgets, while parents and groups only refer to them. Placement and
 * visibility are worked out on demand by walking up the parents, so setters need not notify
 * anything, except that a new size calls OnResized. A group is not a parent: it adds its offset,
 * alpha and visibility to its members, but has no part in the chain of coordinates.
 */
#include "platform/widgets/widget.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/runtime.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/group.h"
#include "platform/widgets/painter.h"
#include "platform/widgets/ui_root.h"
#include "platform/widgets/widget_store.h"

namespace sweetspot {

Widget& Widget::Keep(std::unique_ptr<Widget> widget) {
  // Taken before the move, which empties the pointer.
  Widget& kept = *widget;
  Runtime::Get<WidgetStore>().Keep(std::move(widget));
  return kept;
}

Widget::~Widget() = default;

std::size_t Widget::LiveCount() { return Runtime::Get<WidgetStore>().Count(); }

void Widget::Dispose() {
  // Marked first, so a second call, even from within OnDispose, does nothing.
  if (std::exchange(disposed_, true)) return;
  RemoveFromParent();
  OnDispose();
  DisposeAllDisposables();
  rootSize_.Dispose();
  tweens_.clear();
  if (node_) node_->Destroy();
  // Comes last, so that the steps above can still reach the widget through its handles.
  EmptyHandles();
}

void Widget::RemoveFromParent() {
  if (parent_) parent_->RemoveChild(*this);
}

Group* Widget::OwningGroup() const { return group_.Get(); }

void Widget::SetGroup(Handle<Group> group) { group_ = std::move(group); }

void Widget::SetSize(Vec2 size) {
  // OnResized runs with the new size in place and gets the difference; setting an equal size calls
  // nothing.
  const Vec2 growth = size - std::exchange(size_, size);
  if (growth != Vec2(0)) OnResized(growth);
}

void Widget::SetPivot(Vec2 pivot, bool asAnchor) {
  pivot_ = pivot;
  pivotIsAnchor_ = asAnchor;
}

// As an anchor, a middle pivot at (100, 100) on a 40 by 20 widget gives (80, 90).
Vec2 Widget::TopLeft() const { return pivotIsAnchor_ ? position_ - pivot_ * size_ : position_; }

void Widget::Center() {
  const Widget& frame = parent_ ? *parent_ : UiRoot::Inst();
  SetTopLeft((frame.size_ - size_) / 2.0f);
}

void Widget::KeepRootSize() {
  const auto follow = [this] { SetSize(UiRoot::Inst().Size()); };
  // The event tells only of later changes, so the present size is taken here.
  follow();
  rootSize_ = UiRoot::Inst().resized.Listen(follow);
}

void Widget::FollowParent(Vec2 growth) {
  // Summed up so that AnchorShift and StretchGrowth can tell the layout's share from the rest. If
  // the parent grows by 100, an anchor of 0.5 moves the widget by 50.
  parentGrowth_ += growth;
  position_ += growth * anchor_;
  SetSize(size_ + growth * stretch_);
}

Placement Widget::ToParent() const {
  // Turning and scaling come first, about the pivot, so the shifts added after them are in the
  // parent's units and are not turned.
  Placement placement = Placement::Turned(rotation_, scale_).About(pivot_ * size_);
  placement.origin += TopLeft();
  for (const Widget* it = this; it; it = it->OwningGroup()) placement.origin += it->offset_;
  return placement;
}

Placement Widget::ToScreen() const {
  // The root has no parent, so its own placement, with the content scale in it, is the last step
  // to screen pixels.
  return parent_ ? parent_->ToScreen() * ToParent() : ToParent();
}

bool Widget::IsShownInParent() const {
  return visible_ && onPage_ && (!group_ || group_->IsShownInParent());
}

bool Widget::IsShown() const {
  // The walk must end at the root: a visible widget in a detached tree is not shown.
  return IsShownInParent() && (parent_ ? parent_->IsShown() : IsRoot());
}

Widget* Widget::HitTest(Vec2 point) {
  // Being disabled is not tested here, so a disabled widget still takes the touch and keeps it
  // from those behind.
  return touchable_ && IsShownInParent() ? HitTestInside(ToParent().Undo(point)) : nullptr;
}

Widget* Widget::HitTestInside(Vec2 localPoint) {
  return opaque_ && Rect{{0, 0}, size_}.Contains(localPoint) ? this : nullptr;
}

void Widget::Draw(const Painter& parentPainter) const {
  if (!IsShownInParent() || scale_.x == 0 || scale_.y == 0) return;
  Painter painter = parentPainter.Within(ToParent());
  // Grey is only ever added, so a child cannot undo its parent's.
  painter.grey |= IsGrey();
  painter.tint *= tint_;
  for (const Widget* it = this; it; it = it->OwningGroup()) {
    // Alphas multiply: 0.5 in a group of 0.5 gives 0.25. Each is clamped, so one above 1 cannot
    // make up for another.
    painter.tint.a *= std::clamp(it->alpha_, 0.0f, 1.0f);
  }
  if (painter.tint.a > 0) Paint(painter);
}

SceneObject& Widget::Node() {
  // Made on first use, so widgets that hang nothing under them have no scene object.
  if (!node_) {
    node_ = SceneObject::Create(name_);
    node_->SetDrawnElsewhere(true);
    node_->SetPersistent();
  }
  return *node_;
}

void Widget::TweenPosition(Vec2 to, double seconds, Ease ease, Done done) {
  const auto apply = [this, from = position_, to](float t) { position_ = glm::mix(from, to, t); };
  StartTween(TweenKind::Position, seconds, ease, apply, std::move(done));
}

void Widget::TweenScale(Vec2 to, double seconds, Ease ease, Done done) {
  const auto apply = [this, from = scale_, to](float t) { scale_ = glm::mix(from, to, t); };
  StartTween(TweenKind::Scale, seconds, ease, apply, std::move(done));
}

void Widget::TweenRotation(float to, double seconds, Ease ease, Done done) {
  // Angles are mixed as plain numbers: from 350 to 10 it turns back through 340 degrees.
  const auto apply = [this, from = rotation_, to](float t) { rotation_ = glm::mix(from, to, t); };
  StartTween(TweenKind::Rotation, seconds, ease, apply, std::move(done));
}

void Widget::StartTween(TweenKind kind, double seconds, Ease ease, std::function<void(float)> apply,
                        Done done) {
  StopTween(kind);
  tweens_.push_back(
      {kind, Clock::UnscaledTime(), seconds, ease, std::move(apply), std::move(done)});
}

void Widget::StopTween(TweenKind kind) {
  std::erase_if(tweens_, [kind](const Tween& tween) { return tween.kind == kind; });
}

void Widget::AdvanceTweens() {
  // Callbacks wait until the loop is over, since they may start or stop tweens and so change the
  // vector being walked.
  std::vector<Done> callbacks;
  for (auto tween = tweens_.begin(); tween != tweens_.end();) {
    const double elapsed = Clock::UnscaledTime() - tween->start;
    if (Clock::HasReached(elapsed, tween->seconds)) {
      // Ends exactly on the target, whatever the ease or the length of the last step.
      tween->apply(1);
      if (tween->done) callbacks.push_back(std::move(tween->done));
      tween = tweens_.erase(tween);
    } else {
      tween->apply(Eased(tween->ease, elapsed / tween->seconds));
      ++tween;
    }
  }
  for (const Done& done : callbacks) done();
}

}  // namespace sweetspot
