#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/container.h"
#include "platform/widgets/picture_loader.h"
#include "platform/widgets/widget_package.h"

namespace sweetspot {

// Knows the loaded packages and makes widgets of their items; a service of the Runtime.
class WidgetFactory {
 public:
  static WidgetFactory& Inst();

  // Replaces a package of the same name.
  WidgetPackage& AddPackage(std::string path, PackageFileSource source);
  // Both take a package's name or its path. Widgets made from a package outlive its removal.
  WidgetPackage* FindPackage(std::string_view package) const;
  void RemovePackage(std::string_view package);

  // Empty when there is no such item.
  std::string ItemUrl(std::string_view package, std::string_view item) const;
  std::optional<Cutout> FindCutout(std::string_view url) const;

  // From now on the component of that URL is made as a T, also inside other components. T derives
  // from the class of the component's kind.
  template <std::derived_from<Container> T>
  void Register(std::string url) {
    classes_[std::move(url)] = []() -> Container& { return Widget::Make<T>(); };
  }
  // From now on every picture loader is made as a T.
  template <std::derived_from<PictureLoader> T>
  void SetLoaderClass() {
    loaderClass_ = []() -> PictureLoader& { return Widget::Make<T>(); };
  }

  // A new component, or picture, without a parent. Throws when there is no such item or it is not
  // made as a T.
  template <class T = Widget>
  T& Create(std::string_view package, std::string_view item) {
    return Expect<T>(Build(package, item));
  }
  template <class T = Widget>
  T& CreateFromUrl(std::string_view url) {
    return Expect<T>(Build(url));
  }
  PictureLoader& CreateLoader() const { return loaderClass_(); }
  // A blank instance of the class registered for the URL, or null.
  Container* CreateRegistered(const std::string& url) const;

 private:
  template <class T>
  static T& Expect(Widget& widget) {
    T* typed = dynamic_cast<T*>(&widget);
    if (!typed) RefuseClass(widget, typeid(T));
    return *typed;
  }

  [[noreturn]] static void RefuseClass(Widget& widget, const std::type_info& wanted);
  Widget& Build(std::string_view package, std::string_view item) const;
  Widget& Build(std::string_view url) const;

  std::vector<std::unique_ptr<WidgetPackage>> packages_;
  std::map<std::string, Container& (*)()> classes_;
  PictureLoader& (*loaderClass_)() = &Widget::Make<PictureLoader>;
};

}  // namespace sweetspot
