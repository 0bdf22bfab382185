/*
 * Ties a widget to the pages of controllers, by taking it on and off the page or by changing its
 * settings. Both entry points apply the present state at once, then refresh whenever a controller
 * they were given changes, with listeners that are disposed with the widget. Settings go on in
 * layers, each remembering the values it covered.
 */
#include "platform/widgets/building/page_looks.h"

#include <algorithm>
#include <memory>

#include "platform/widgets/widget.h"

namespace sweetspot {
namespace {

struct Wardrobe {
  // The looks up to the first that has changed stay on, and what the game has set since with them.
  void Refresh(Widget& widget) {
    std::size_t kept = 0;
    while (kept < worn.size() && worn[kept].holds == looks[kept].condition.Holds()) ++kept;
    // Layers come off from the top down, as each holds the values it found beneath it. If the
    // second of three looks changes, the third and second come off, then both go on again.
    for (; worn.size() > kept; worn.pop_back()) {
      for (const auto& [property, value] : worn.back().covered) property.Write(widget, value);
    }
    while (worn.size() < looks.size()) PutOn(looks[worn.size()], widget);
  }

  void PutOn(const Look& look, Widget& widget) {
    Layer& layer = worn.emplace_back(Layer{.holds = look.condition.Holds()});
    // A look that does not hold still gets a layer, so that both lists match by index.
    if (!layer.holds) return;
    for (const auto& [property, value] : look.settings) {
      layer.covered.push_back({property, property.Read(widget)});
      property.Write(widget, value);
    }
  }

  struct Layer {
    bool holds;
    std::vector<WidgetSetting> covered;
  };

  std::vector<Look> looks;
  // One for each look.
  std::vector<Layer> worn;
};

}  // namespace

void ShowOnlyWhile(Widget& widget, const std::vector<Condition>& conditions) {
  const auto refresh = [&widget, conditions](int = 0) {
    // With no conditions this is true.
    widget.SetOnPage(std::ranges::all_of(conditions, &Condition::Holds));
  };
  refresh();
  for (const Condition& condition : conditions) {
    condition.controller->changed.Listen(refresh).DisposeTo(widget);
  }
}

void FollowLooks(Widget& widget, std::vector<Look> looks) {
  const auto wardrobe = std::make_shared<Wardrobe>(Wardrobe{std::move(looks)});
  wardrobe->Refresh(widget);
  for (const Look& look : wardrobe->looks) {
    look.condition.controller->changed
        .Listen([&widget, wardrobe](int) { wardrobe->Refresh(widget); })
        .DisposeTo(widget);
  }
}

}  // namespace sweetspot
