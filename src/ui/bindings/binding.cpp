/*
 * Looks up the widgets that a binding names, and tells how a package differs from what the game's
 * code expects. Each Bound enters itself in its binding's BoundFields, with functions that know
 * its type. Fill calls these when the component is constructed and notes the names not found;
 * Require reads those notes, so it must come after. RequireComponent works on the package alone,
 * which lets TryOn call it before anything is built.
 */
#include "ui/bindings/binding.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/label.h"
#include "platform/widgets/movie_clip.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/picture_loader.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/shape.h"

namespace sweetspot {

void BoundFields::Fill(const Container& component) {
  for (const Field& field : fields_) {
    // `fill` comes from the field's own Bound<T>, so the untyped handle goes back to its right
    // type. A missing name is only noted, and the component can still be made.
    if (!field.fill(field.handle, component, field.name)) missing_.push_back(field.name);
  }
}

void BoundFields::Require(const Container& component, const WidgetPackage& package) const {
  const auto refuse = [&](const std::string& problem) {
    throw ScreenFault(component.Name(), "", problem);
  };
  for (const Field& field : fields_) {
    // Comes first, because the checks below dereference the handle, which is empty for a missing
    // field.
    if (std::ranges::find(missing_, field.name) != missing_.end()) {
      refuse(fmt::format("there is no {} \"{}\"", field.kind(), field.name));
    }
    if (field.needs.pages > 0) {
      // UI_PAGES sets `pages` on a Bound<Controller>, which this cast relies on. Spare pages pass:
      // with 3 needed, 4 are accepted and 2 throw.
      const Controller& controller = **static_cast<const Bound<Controller>*>(field.handle);
      if (controller.PageCount() < field.needs.pages) {
        refuse(fmt::format("the game needs {} pages of the controller \"{}\", and it has {}",
                           field.needs.pages, field.name, controller.PageCount()));
      }
    }
    if (!field.needs.itemUrl.empty()) {
      const List& list = **static_cast<const Bound<List>*>(field.handle);
      if (list.ItemUrl() != field.needs.itemUrl) {
        refuse(fmt::format("the list \"{}\" holds {}, and the game takes its items for {}",
                           field.name, package.ItemName(list.ItemUrl()).value_or(list.ItemUrl()),
                           package.ItemName(field.needs.itemUrl).value_or("another")));
      }
    }
  }
}

std::string BoundFields::KindWord(const std::type_info& kind) {
  static const std::pair<const std::type_info*, const char*> kWords[] = {
      {&typeid(Controller), "controller"},
      {&typeid(Transition), "transition"},
      {&typeid(Label), "text"},
      {&typeid(Button), "button"},
      {&typeid(ProgressBar), "progress bar"},
      {&typeid(List), "list"},
      {&typeid(Picture), "image"},
      {&typeid(Shape), "shape"},
      {&typeid(PictureLoader), "loader"},
      {&typeid(Group), "group"},
      {&typeid(MovieClip), "movie clip"},
      {&typeid(Container), "component"},
  };
  for (const auto& [type, word] : kWords) {
    // Compares the type_info objects by value, since one type may have several. A match is exact,
    // so a class derived from Button is not told as a button.
    if (*type == kind) return word;
  }
  return TypeName(kind);
}

// Called when the named child exists but is no T; without it Fill would count the child as
// missing.
void BoundFields::RefuseKind(const Container& component, std::string_view name, const Widget& child,
                             const std::type_info& wanted) {
  throw ScreenFault(component.Name(), "",
                    fmt::format("the game takes its child \"{}\" for a {}, and it is a {}", name,
                                TypeName(wanted), TypeName(typeid(child))));
}

// The id of the package begins every URL of its items, so a package with another id is told as
// one, before any of its components is.
void RequireComponent(const WidgetPackage& package, const std::string& component,
                      std::string_view url) {
  const std::string prefix = std::string(WidgetPackage::kUrlScheme) + package.Id();
  const std::string binding = "UI_" + component;
  // Compares only the start, so a longer id that begins alike passes here and is left to the full
  // comparison below.
  if (!url.starts_with(prefix)) {
    throw ScreenFault("", "$.id",
                      fmt::format("the package's URLs begin with {}, and the game's {} is {}",
                                  prefix, binding, url));
  }
  if (!package.HasComponent(component)) {
    throw ScreenFault(
        "", "",
        fmt::format("it has no component {}, which the game makes as {}", component, binding));
  }
  const std::string found = package.ItemUrl(component);
  if (found != url) {
    throw ScreenFault(component, "$.id",
                      fmt::format("its URL is {}, and the game's {} is {}", found, binding, url));
  }
}

}  // namespace sweetspot
