#pragma once

#include "framework/singleton.h"
#include "platform/widgets/widget.h"

namespace sweetspot {

// A tip that stays until it is hidden, placed so that it keeps inside the screen.
class HoldTipManager : public Singleton<HoldTipManager> {
 public:
  void OnCreate();

  // Shows it where it is.
  void Init() { view_->SetVisible(true); }
  void Show(Vec2 screenPoint);
  void Show(const Widget& target);
  void Hide() { view_->SetVisible(false); }

 private:
  void Place(Vec2 screenPoint, Vec2 pivot);

  Handle<Widget> view_;
};

}  // namespace sweetspot
