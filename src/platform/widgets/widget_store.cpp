/*
 * Owns the widgets in one list, advances them in the animation phase and frees the disposed ones
 * in the destruction phase.
 */
#include "platform/widgets/widget_store.h"

#include <algorithm>

#include "platform/core/engine_log.h"
#include "platform/core/loop.h"
#include "platform/widgets/widget.h"

namespace sweetspot {

WidgetStore::WidgetStore() {
  // Both callbacks capture this. Their subscriptions sit in phases_, which is declared after
  // widgets_ and so destroyed before it.
  Loop::Attach(Phase::Animation, [this] { AdvanceAll(); }).DisposeTo(phases_);
  Loop::Attach(Phase::Destruction, [this] { FreeDisposed(); }).DisposeTo(phases_);
}

WidgetStore::~WidgetStore() = default;

void WidgetStore::Keep(std::unique_ptr<Widget> widget) { widgets_.push_back(std::move(widget)); }

// By index, because callbacks make widgets.
void WidgetStore::AdvanceAll() {
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    // The reference survives growth of the list, which moves only the pointers. Widgets made
    // during the pass join it, as the size is read anew each round.
    Widget& widget = *widgets_[i];
    Guarded([&] {
      if (!widget.IsDisposed()) widget.AdvanceTweens();
      // Asked again, because the tweens may have disposed of the widget.
      if (!widget.IsDisposed()) widget.Advance();
    });
  }
}

void WidgetStore::FreeDisposedSince(std::size_t count) {
  // The store may have shrunk below the count: with a count of 10 and 8 widgets left, the range is
  // empty.
  const auto made =
      widgets_.begin() + static_cast<std::ptrdiff_t>(std::min(count, widgets_.size()));
  widgets_.erase(
      std::remove_if(made, widgets_.end(), [](const auto& widget) { return widget->IsDisposed(); }),
      widgets_.end());
}

void WidgetStore::FreeDisposed() {
  std::erase_if(widgets_, [](const auto& widget) { return widget->IsDisposed(); });
}

}  // namespace sweetspot
