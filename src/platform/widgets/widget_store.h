#pragma once

#include <memory>
#include <vector>

#include "platform/core/subscription.h"

namespace sweetspot {

class Widget;

// The service that holds the memory of every widget, with a parent or without, and moves them all
// on in the animation phase. A disposed widget is freed at the end of the step.
class WidgetStore {
 public:
  WidgetStore();
  ~WidgetStore();

  void Keep(std::unique_ptr<Widget> widget);
  std::size_t Count() const { return widgets_.size(); }
  // Frees at once, not at the end of the step, the disposed widgets among those kept since the
  // store held `count`: for what a caller made and disposed within one call, which nothing else
  // refers to.
  void FreeDisposedSince(std::size_t count);

 private:
  void AdvanceAll();
  void FreeDisposed();

  std::vector<std::unique_ptr<Widget>> widgets_;
  Disposables phases_;
};

}  // namespace sweetspot
