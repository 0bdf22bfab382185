#include "ui/hints/hold_tip_manager.h"

#include "game/global_helper.h"
#include "platform/widgets/ui_root.h"
#include "ui/root/view_manager.h"

namespace sweetspot {
namespace {

Vec2 ScreenExtent() { return UiRoot::Inst().GlobalBounds().Size(); }

// 0 near the screen's start, 1 near its end, 0.5 where the tip has room on both sides.
float PivotAt(float position, float tipLength, float screenLength) {
  if (position < tipLength / 2) return 0;
  return position > screenLength - tipLength / 2 ? 1 : 0.5f;
}

}  // namespace

void HoldTipManager::OnCreate() {
  view_ = GlobalHelper::CreateObject("PanelHoldTip");
  ViewManager::Inst().HoldTipContainer().AddHoldTip(*view_);
  Hide();
}

void HoldTipManager::Show(Vec2 screenPoint) {
  const Vec2 size = view_->GlobalBounds().Size();
  Place(screenPoint,
        {PivotAt(screenPoint.x, size.x, ScreenExtent().x), screenPoint.y < size.y ? 0 : 1});
}

void HoldTipManager::Show(const Widget& target) {
  const Rect bounds = target.GlobalBounds();
  const Vec2 size = view_->GlobalBounds().Size();
  Vec2 pivot(PivotAt(bounds.Center().x, size.x, ScreenExtent().x),
             PivotAt(bounds.Center().y, size.y, ScreenExtent().y));
  // With room all round it goes above the target, not over it.
  if (pivot == Vec2(0.5f)) pivot.y = 1;
  Place(bounds.max - pivot * bounds.Size(), pivot);
}

void HoldTipManager::Place(Vec2 screenPoint, Vec2 pivot) {
  Init();
  view_->SetPivot(pivot, true);
  view_->SetPosition(view_->Parent()->GlobalToLocal(screenPoint));
}

}  // namespace sweetspot
