#pragma once

#include "platform/widgets/container.h"

namespace sweetspot {

// A component whose child "bar" is as wide as the value's share of the maximum, and whose child
// "title" gets the variables "value", "max" and "percent".
class ProgressBar : public Container {
 public:
  // It may lie outside 0 to Max(); the bar does not.
  double Value() const { return value_; }
  // Ends a running tween.
  void SetValue(double value);
  void TweenValue(double to, double seconds);
  double Max() const { return max_; }
  void SetMax(double max);

 protected:
  void OnConstructed() override;
  void OnResized(Vec2 growth) override;

 private:
  void Refresh();

  double value_ = 0;
  double max_ = 100;
  Handle<Widget> bar_;
  // How much narrower than the component the full bar is.
  float margin_ = 0;
};

}  // namespace sweetspot
