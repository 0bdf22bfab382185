#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/type_name.h"
#include "platform/widgets/building/component_builder.h"
#include "platform/widgets/container.h"
#include "platform/widgets/list.h"
#include "platform/widgets/widget_factory.h"

namespace sweetspot {

namespace TypeFUIPackage {

inline constexpr char Loading[] = "Loading";
inline constexpr char Common[] = "Common";

}  // namespace TypeFUIPackage

// The fields of one binding, which are filled in the order of their declaration.
class BoundFields {
 public:
  // What the code asks of a field beyond its kind.
  struct Needs {
    // A controller's: the code turns it to pages 0 to `pages` - 1.
    int pages = 0;
    // A list's: the URL of the binding that the code takes its items for.
    std::string_view itemUrl;
  };

  // A name that the component lacks leaves its field empty; a child of another kind throws a
  // ScreenFault.
  void Fill(const Container& component);
  // The names that Fill did not find.
  const std::vector<std::string_view>& Missing() const { return missing_; }
  // Throws a ScreenFault, after Fill, for the first field that the component lacks or that lacks
  // what the code needs of it. The package names the items of lists.
  void Require(const Container& component, const WidgetPackage& package) const;

 private:
  template <class T>
  friend class Bound;

  struct Field {
    std::string_view name;
    void* handle;
    // What the field is called in a fault: "text", "controller", or a binding's component.
    std::string (*kind)();
    bool (*fill)(void* handle, const Container& component, std::string_view name);
    Needs needs;
  };

  [[noreturn]] static void RefuseKind(const Container& component, std::string_view name,
                                      const Widget& child, const std::type_info& wanted);
  static std::string KindWord(const std::type_info& kind);

  std::vector<Field> fields_;
  std::vector<std::string_view> missing_;
};

// A field of a binding: the component's child, controller or transition of that name.
template <class T>
class Bound : public Handle<T> {
 public:
  Bound(BoundFields& fields, std::string_view name, BoundFields::Needs needs = {}) {
    fields.fields_.push_back({name, this, Kind, Fill, needs});
  }

 private:
  static std::string Kind() {
    if constexpr (requires { T::Component(); }) {
      return T::Component();
    } else {
      return BoundFields::KindWord(typeid(T));
    }
  }

  static bool Fill(void* self, const Container& component, std::string_view name) {
    Handle<T>& handle = *static_cast<Bound*>(self);
    if constexpr (std::is_same_v<T, Controller>) {
      handle = component.FindController(name);
    } else if constexpr (std::is_same_v<T, Transition>) {
      handle = component.FindTransition(name);
    } else {
      const Handle<Widget> child = component.FindChild(name);
      handle = child.template As<T>();
      if (child && !handle) BoundFields::RefuseKind(component, name, *child, typeid(T));
    }
    return static_cast<bool>(handle);
  }
};

// Declares a field that bears the name it is looked up by.
#define UI_FIELD(Kind, name) Bound<Kind> name = {fields, #name}
// A controller that the code turns to pages 0 to `count` - 1.
#define UI_PAGES(name, count) Bound<Controller> name = {fields, #name, {.pages = (count)}}
// A list whose items the code takes for the binding `Item`.
#define UI_LIST(name, Item) Bound<List> name = {fields, #name, {.itemUrl = Item::URL}}

// The class of a package's component. `Self` is named "UI_" and the component's name, and has a
// constant URL. Its package's binder must have run before the component is created.
template <class Self, class Base = Container, const char* kPackage = TypeFUIPackage::Common>
class Binding : public Base {
 public:
  static Self& CreateInstance() {
    return WidgetFactory::Inst().Create<Self>(kPackage, Component());
  }
  // The name of its component: "ViewLobby" for UI_ViewLobby.
  static std::string Component() {
    constexpr std::string_view kPrefix = "UI_";
    return TypeName(typeid(Self)).substr(kPrefix.size());
  }

  BoundFields fields;

 protected:
  void OnConstructed() override {
    Base::OnConstructed();
    fields.Fill(*this);
  }
};

// Throws a ScreenFault unless the package has the component of that name under the binding's URL.
void RequireComponent(const WidgetPackage& package, const std::string& component,
                      std::string_view url);

// Registers the bindings of one package with the widget factory.
template <class... Bindings>
struct Binder {
  static void BindAll() { (WidgetFactory::Inst().Register<Bindings>(Bindings::URL), ...); }

  // Builds each component of the package once as the game makes it, with the bindings registered,
  // once each binding has been found to name its component by its URL, and then each bound one
  // again to find that it has all that its binding names. Throws the first ScreenFault, and leaves
  // the bindings registered.
  static void TryOn(WidgetPackage& package) {
    (RequireComponent(package, Bindings::Component(), Bindings::URL), ...);
    BindAll();
    ComponentBuilder::TryAll(package);
    (ComponentBuilder::Try(package, Bindings::Component(),
                           [&package](Container& made) {
                             dynamic_cast<const Bindings&>(made).fields.Require(made, package);
                           }),
     ...);
  }
};

}  // namespace sweetspot
