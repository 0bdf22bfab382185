#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/widgets/container.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/touch_router.h"

namespace sweetspot {

// The container that covers the device's screen and takes its touches; a service of the Runtime.
class UiRoot final : public Container {
 public:
  static UiRoot& Inst();

  UiRoot();
  ~UiRoot() override;

  // Scales the UI so that the root is just the design's width or height, and at least both.
  void SetDesignSize(Vec2 size);
  // Screen pixels to a design unit.
  float ContentScale() const { return Scale().x; }

  // What a button's click sounds like.
  void SetClickSound(std::function<void()> play) { clickSound_ = std::move(play); }
  void PlayClickSound() const;
  // The component that would show a widget's tooltip.
  const std::string& TooltipUrl() const { return tooltipUrl_; }
  void SetTooltipUrl(std::string url) { tooltipUrl_ = std::move(url); }

  // Replaces what `list` holds by the UI as it stands.
  void DrawInto(DrawList& list) const;

  // Its size or content scale has changed.
  Event<> resized;

 private:
  bool IsRoot() const override { return true; }
  void FitScreen();

  std::optional<Vec2> designSize_;
  Vec2 screen_{0};
  std::function<void()> clickSound_;
  std::string tooltipUrl_;
  TouchRouter touches_;
};

}  // namespace sweetspot
