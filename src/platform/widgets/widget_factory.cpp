/*
 * Keeps the loaded packages in a list and turns their items into widgets. A package and item name
 * first become a URL, and the URL then finds its package again, which decides between a component
 * and a picture. Lookups walk the list in order and the first match wins. Building an unknown item
 * throws, while a plain lookup answers with null, an empty string or nothing.
 */
#include "platform/widgets/widget_factory.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/runtime.h"
#include "platform/core/type_name.h"
#include "platform/widgets/building/component_builder.h"
#include "platform/widgets/picture.h"

namespace sweetspot {

WidgetFactory& WidgetFactory::Inst() { return Runtime::Get<WidgetFactory>(); }

WidgetPackage& WidgetFactory::AddPackage(std::string path, PackageFileSource source) {
  auto package = std::make_unique<WidgetPackage>(std::move(path), std::move(source));
  // The new package is complete before the old one goes, so an exception from its constructor
  // leaves the list as it was.
  RemovePackage(package->Name());
  return *packages_.emplace_back(std::move(package));
}

WidgetPackage* WidgetFactory::FindPackage(std::string_view package) const {
  for (const auto& known : packages_) {
    if (known->Name() == package || known->Path() == package) return known.get();
  }
  return nullptr;
}

void WidgetFactory::RemovePackage(std::string_view package) {
  // The search runs once, before anything is erased. Without a match it yields null, which equals
  // no entry, so nothing goes.
  std::erase_if(packages_, [gone = FindPackage(package)](auto& it) { return it.get() == gone; });
}

std::string WidgetFactory::ItemUrl(std::string_view package, std::string_view item) const {
  const WidgetPackage* found = FindPackage(package);
  return found ? found->ItemUrl(item) : "";
}

std::optional<Cutout> WidgetFactory::FindCutout(std::string_view url) const {
  for (const auto& package : packages_) {
    if (const auto item = package->ItemName(url)) return package->FindCutout(*item);
  }
  return std::nullopt;
}

Container* WidgetFactory::CreateRegistered(const std::string& url) const {
  const auto found = classes_.find(url);
  return found == classes_.end() ? nullptr : &found->second();
}

Widget& WidgetFactory::Build(std::string_view package, std::string_view item) const {
  const std::string url = ItemUrl(package, item);
  if (url.empty()) {
    throw std::invalid_argument(fmt::format("There is no UI item {}/{}", package, item));
  }
  return Build(url);
}

Widget& WidgetFactory::Build(std::string_view url) const {
  for (const auto& package : packages_) {
    const std::optional<std::string> item = package->ItemName(url);
    if (!item) continue;
    if (package->HasComponent(*item)) return ComponentBuilder::Build(*package, *item);
    auto& picture = Widget::Make<Picture>();
    picture.SetUrl(std::string(url));
    picture.SetSize(picture.NaturalSize());
    return picture;
  }
  throw std::invalid_argument(fmt::format("There is no UI item {}", url));
}

void WidgetFactory::RefuseClass(Widget& widget, const std::type_info& wanted) {
  // The store still holds the memory of a disposed widget until the end of the step, so its name
  // and type can be read for the message.
  widget.Dispose();
  throw std::runtime_error(fmt::format("The UI item \"{}\" is a {}, not a {}", widget.Name(),
                                       TypeName(typeid(widget)), TypeName(wanted)));
}

}  // namespace sweetspot
