/*
 * Reads values out of a decoded graph. A Node pairs the graph with one value; for texts, members
 * and items it follows the value's reference into the graph's object table and wraps what it finds
 * there in a new Node. A value of the wrong kind or a missing object throws through Lacks.
 */
#include "platform/io/nrbf/nrbf_graph.h"

#include <algorithm>
#include <stdexcept>

namespace sweetspot::Nrbf {
namespace {

[[noreturn]] void Lacks(const std::string& what) {
  throw std::runtime_error("The stored data has no " + what + " where one is expected");
}

template <class T>
const T& Expect(const Value& value, const char* what) {
  if (!std::holds_alternative<T>(value)) Lacks(what);
  return std::get<T>(value);
}

}  // namespace

Node Graph::Root() const { return {*this, root}; }

bool Node::Bool() const { return Expect<bool>(value_, "boolean"); }

int Node::Int() const { return Expect<int>(value_, "integer"); }

const std::string& Node::Text() const {
  if (!Target().text) Lacks("text");
  return *Target().text;
}

Node Node::operator[](std::string_view name) const {
  if (const std::optional<Node> member = Find(name)) return *member;
  Lacks("member " + std::string(name));
}

std::optional<Node> Node::Find(std::string_view name) const {
  if (!Target().layout) Lacks("instance");
  const std::vector<std::string>& names = Target().layout->memberNames;
  const std::string inherited = "+" + std::string(name);
  // An exact name wins over an inherited one. Otherwise "gold" matches "Base+gold" but not
  // "Basegold", and the first match in member order is taken.
  auto found = std::ranges::find(names, name);
  if (found == names.end()) {
    found =
        std::ranges::find_if(names, [&](const auto& each) { return each.ends_with(inherited); });
  }
  if (found == names.end()) return std::nullopt;
  return ValueAt(static_cast<int>(found - names.begin()));
}

Node Node::Item(int index) const {
  if (Target().layout || index < 0 || index >= Target().count) {
    Lacks("item " + std::to_string(index));
  }
  return ValueAt(index);
}

const Object& Node::Target() const {
  const auto found = graph_->objects.find(Expect<Reference>(value_, "object").id);
  if (found == graph_->objects.end()) Lacks("object");
  return found->second;
}

Node Node::ValueAt(int index) const {
  // A position without an entry is a null, for which the empty Value stands.
  const auto found = Target().values.find(index);
  return {*graph_, found == Target().values.end() ? Value() : found->second};
}

}  // namespace sweetspot::Nrbf
