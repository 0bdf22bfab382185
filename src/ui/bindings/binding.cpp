#include "ui/bindings/binding.h"

#include <fmt/core.h>

namespace sweetspot {

void BoundFields::Fill(const Container& component) {
  for (const Field& field : fields_) {
    if (!field.fill(field.handle, component, field.name)) missing_.push_back(field.name);
  }
}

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
