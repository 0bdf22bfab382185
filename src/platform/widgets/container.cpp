/*
 * Keeps an ordered list of child widgets and passes painting, touches, resizing and disposal on to
 * them. The list and each child's parent pointer change together, in adding and removing alone.
 * Children are held by plain pointers, while controllers and transitions are owned here.
 */
#include "platform/widgets/container.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/type_name.h"
#include "platform/widgets/painter.h"

namespace sweetspot {
namespace {

template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& all, std::string_view name) {
  // The first of several with the same name wins.
  const auto found = std::ranges::find(all, name, &T::Name);
  return found == all.end() ? nullptr : found->get();
}

}  // namespace

int Container::IndexOf(const Widget& child) const {
  const auto found = std::ranges::find(children_, &child);
  return found == children_.end() ? -1 : found - children_.begin();
}

void Container::AddChildAt(Widget& child, int index) {
  if (IsDisposed() || child.IsDisposed()) throw std::logic_error("A disposed widget is being used");
  // The walk starts at this container itself, so neither it nor one of its ancestors can become
  // its child, which would close a loop.
  for (const Widget* it = this; it; it = it->Parent()) {
    if (it == &child) throw std::logic_error("A widget cannot be put inside itself");
  }
  // Removed before the index is clamped, so the index counts the children without this one. Moving
  // A to 2 in A, B, C gives B, C, A, and AddChild's 3 is clamped to 2.
  child.RemoveFromParent();
  children_.insert(children_.begin() + std::clamp(index, 0, ChildCount()), &child);
  child.parent_ = this;
}

void Container::RemoveChild(Widget& child) {
  // A widget that sits in another container keeps its parent.
  if (std::erase(children_, &child) > 0) child.parent_ = nullptr;
}

Widget* Container::Search(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Widget::Name);
  // Direct children win over deeper ones of the same name.
  if (found != children_.end()) return *found;
  for (const Widget* child : children_) {
    const auto* inner = dynamic_cast<const Container*>(child);
    // A component with a URL can be found by its own name, but its insides stay its own.
    if (!inner || !inner->url_.empty()) continue;
    if (Widget* deeper = inner->Search(name)) return deeper;
  }
  return nullptr;
}

void Container::ThrowWrongKind(const Widget& child, const std::type_info& wanted) {
  throw std::runtime_error(fmt::format("The child \"{}\" is a {}, not a {}", child.Name(),
                                       TypeName(typeid(child)), TypeName(wanted)));
}

Handle<Controller> Container::FindController(std::string_view name) const {
  return FindNamed(controllers_, name);
}

Handle<Transition> Container::FindTransition(std::string_view name) const {
  return FindNamed(transitions_, name);
}

Controller& Container::AddController(std::string name, std::vector<std::string> pageNames) {
  controllers_.push_back(std::make_unique<Controller>(std::move(name), std::move(pageNames)));
  // The reference survives later additions, since the vector holds pointers; Button keeps three of
  // them.
  return *controllers_.back();
}

void Container::AddTransition(std::string name, Transition::Script script) {
  transitions_.push_back(std::make_unique<Transition>(std::move(name), std::move(script)));
}

void Container::Paint(const Painter& painter) const {
  Painter inside = painter;
  if (clips_) inside.clip = painter.clip.Intersection(painter.toScreen.Bounds({{0, 0}, Size()}));
  // Nothing could show, so the whole subtree is skipped.
  if (inside.clip.IsEmpty()) return;
  for (const Widget* child : children_) child->Draw(inside);
}

Widget* Container::HitTestInside(Vec2 localPoint) {
  if (clips_ && !Rect{{0, 0}, Size()}.Contains(localPoint)) return nullptr;
  // The last child is drawn on top, so it is asked first.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (Widget* hit = (*child)->HitTest(localPoint)) return hit;
  }
  return Widget::HitTestInside(localPoint);
}

void Container::Advance() {
  for (const auto& transition : transitions_) {
    // Asked before each transition, since advancing one may dispose this container.
    if (!IsDisposed()) transition->Advance(*this);
  }
}

void Container::OnResized(Vec2 growth) {
  for (Widget* child : children_) child->FollowParent(growth);
}

// Relies on Dispose taking the child out of this list, or the loop would not end.
void Container::OnDispose() {
  while (!children_.empty()) children_.back()->Dispose();
}

}  // namespace sweetspot
