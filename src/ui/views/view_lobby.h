#pragma once

#include "platform/stream/stream.h"
#include "ui/bindings/view_bindings.h"
#include "ui/views/abs_view.h"

namespace sweetspot {

// The lobby's counters and buttons. A tap anywhere else starts a battle.
class ViewLobby final : public AbsView<UI_ViewLobby> {
 public:
  ViewLobby();

  // Brings the camera and the logo back.
  void Show() override;

 private:
  using enum UI_ViewLobby::StatePage;

  void BindPlayer();
  void InitButtons();
  void InitTapToStart();
  Stream<> ClicksWhileIdle(Widget& widget);

  Subscription restoring_;
};

}  // namespace sweetspot
