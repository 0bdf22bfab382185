/*
 * Keeps a bar's width and a title's variables in step with a value; every change ends in Refresh.
 */
#include "platform/widgets/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/label.h"

namespace sweetspot {

void ProgressBar::SetValue(double value) {
  // A tween left running would overwrite the new value.
  StopTween(TweenKind::Value);
  value_ = value;
  Refresh();
}

void ProgressBar::TweenValue(double to, double seconds) {
  StartTween(TweenKind::Value, seconds, Ease::Linear, [this, from = value_, to](float progress) {
    value_ = std::lerp(from, to, static_cast<double>(progress));
    Refresh();
  });
}

void ProgressBar::SetMax(double max) {
  max_ = max;
  Refresh();
}

void ProgressBar::OnConstructed() {
  bar_ = FindChild("bar");
  // Measured while the bar has its designed, full width: 90 in 100 leaves 10, so half the value
  // later gives 45.
  if (bar_) margin_ = Size().x - bar_->Size().x;
  Refresh();
}

void ProgressBar::OnResized(Vec2 growth) {
  Container::OnResized(growth);
  Refresh();
}

void ProgressBar::Refresh() {
  const double share = max_ > 0 && value_ > 0 ? std::min(value_ / max_, 1.0) : 0;
  if (bar_) {
    // Put back after resizing, so that the bar's left edge stays whatever SetSize does to it.
    const Vec2 corner = bar_->TopLeft();
    bar_->SetSize({(Size().x - margin_) * share, bar_->Size().y});
    bar_->SetTopLeft(corner);
  }
  if (const auto title = FindChild<Label>("title")) {
    title->SetVariable("value", std::to_string(std::llround(value_)));
    title->SetVariable("max", std::to_string(std::llround(max_)));
    title->SetVariable("percent", std::to_string(std::llround(share * 100)));
  }
}

}  // namespace sweetspot
