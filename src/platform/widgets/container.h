#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/controller.h"
#include "platform/widgets/transition.h"
#include "platform/widgets/widget.h"

namespace sweetspot {

// A widget with children, which are drawn in order and hit in reverse order. One that is built from
// a package is a component, and may have controllers and transitions.
class Container : public Widget {
 public:
  const std::vector<Widget*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Throws when there is none.
  Widget& ChildAt(int index) const { return *children_.at(index); }
  // -1 for a widget that is not its child.
  int IndexOf(const Widget& child) const;

  // Both take the child from where it was, be that here. An index past the end means the end.
  void AddChild(Widget& child) { AddChildAt(child, ChildCount()); }
  void AddChildAt(Widget& child, int index);
  // Does nothing for a widget that is not its child.
  void RemoveChild(Widget& child);

  // The child of that name, also inside containers that are no components of their own. Empty when
  // there is none; throws when it is not a T.
  template <class T = Widget>
  Handle<T> FindChild(std::string_view name) const {
    Widget* child = Search(name);
    T* typed = dynamic_cast<T*>(child);
    if (child && !typed) ThrowWrongKind(*child, typeid(T));
    return typed;
  }
  Handle<Controller> FindController(std::string_view name) const;
  Handle<Transition> FindTransition(std::string_view name) const;

  Controller& AddController(std::string name, std::vector<std::string> pageNames);
  void AddTransition(std::string name, Transition::Script script);

  // The URL of the component that it was built from, if any.
  const std::string& Url() const { return url_; }
  // Keeps drawing and touches inside its rectangle.
  void SetClips(bool clips) { clips_ = clips; }

 protected:
  // Runs once it has been built from its package, with all its children. An override calls its
  // base first.
  virtual void OnConstructed() {}

  void Paint(const Painter& painter) const override;
  Widget* HitTestInside(Vec2 localPoint) override;
  void Advance() override;
  void OnResized(Vec2 growth) override;
  void OnDispose() override;

 private:
  friend class ComponentBuilder;

  [[noreturn]] static void ThrowWrongKind(const Widget& child, const std::type_info& wanted);
  Widget* Search(std::string_view name) const;

  std::string url_;
  std::vector<Widget*> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  bool clips_ = false;
};

}  // namespace sweetspot
