#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/io/nrbf/nrbf_format.h"

namespace sweetspot::Nrbf {

// A primitive of a type that the game has no use for.
struct OtherPrimitive {};
using Value = std::variant<std::monostate, bool, int, OtherPrimitive, Reference>;

struct ClassLayout {
  std::vector<std::string> memberNames;
  // Set for each member that stands in the stream as a bare primitive.
  std::vector<std::optional<PrimitiveType>> primitives;
};

// A text, an instance of a class, or else an array.
struct Object {
  std::optional<std::string> text;
  std::shared_ptr<const ClassLayout> layout;
  // Members or items by position. Nulls are left out, so a long run of them costs no memory.
  int count = 0;
  std::map<int, Value> values;
};

class Node;

// What a stream holds, as inert data.
struct Graph {
  // Valid as long as the graph is.
  Node Root() const;

  Reference root{};
  std::map<int, Object> objects;
};

// A value of a graph: `graph.Root()["gold"]["value"].Int()`. Asking it for what it does not hold
// throws std::runtime_error.
class Node {
 public:
  Node(const Graph& graph, Value value) : graph_(&graph), value_(value) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool Bool() const;
  int Int() const;
  const std::string& Text() const;

  // An instance's member. An inherited one is stored as "Base+name" and found as "name".
  Node operator[](std::string_view name) const;
  std::optional<Node> Find(std::string_view name) const;
  // An array's item.
  Node Item(int index) const;

 private:
  const Object& Target() const;
  Node ValueAt(int index) const;

  const Graph* graph_;
  Value value_;
};

}  // namespace sweetspot::Nrbf
