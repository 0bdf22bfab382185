#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"
#include "platform/io/json_node.h"

namespace sweetspot {

// A component that cannot be built as it is described.
class ScreenFault : public std::runtime_error {
 public:
  ScreenFault(std::string component, std::string place, std::string problem);

  // Empty for a fault of the package's own: its colours, its styles, or its descriptor as a whole.
  std::string component;
  // As in "$.children[2].size", or "1:20" (line and column) in a descriptor that is no JSON. Empty
  // when the whole is meant.
  std::string place;
  std::string problem;
};

// Throws the ScreenFault; a JsonNode's way to raise its faults.
[[noreturn]] void RaiseScreenFault(const std::string& component, const std::string& place,
                                   std::string_view problem);

// A value in a package's descriptor, read as a JsonNode whose faults are ScreenFaults, over the
// package's shared colours and styles. Unlike a JsonNode, it counts the keys read through itself
// and through its style alone, since one style serves many widgets.
class Description {
 public:
  static Description OfComponent(const nlohmann::ordered_json& descriptor, std::string name);

  bool IsList() const;
  bool IsNumber() const;
  bool IsFlag() const;
  bool Flag() const;
  // One that a float holds as a finite number.
  double Number() const;
  std::string Text() const;
  // From [x, y], or from one number for both.
  Vec2 Pair() const;
  // A Pair of which neither is negative: a width and a height.
  Vec2 Extent() const;
  // From "#rrggbb", "#rrggbbaa" or the name of one of the package's colours.
  Color Colour() const;
  // Which of the names this text is.
  int Choice(std::initializer_list<std::string_view> names) const;
  std::vector<Description> Items() const;
  // The items of a list that must have from `least` to `most` of them.
  std::vector<Description> Items(std::size_t least, std::size_t most) const;
  std::vector<std::pair<std::string, Description>> Members() const;

  // The same object, whose missing keys come from the package's style that it names.
  Description WithStyle() const;
  std::optional<Description> Find(const std::string& key) const;
  Description Require(const std::string& key) const;
  bool Flag(const std::string& key, bool fallback) const;
  float Number(const std::string& key, float fallback) const;
  // A key of this object or of its style that nobody has asked for is misspelt or misplaced.
  void RefuseUnreadKeys() const;

  [[noreturn]] void Fail(std::string problem) const;

 private:
  Description(const nlohmann::ordered_json& descriptor, JsonNode node)
      : descriptor_(&descriptor), node_(std::move(node)) {}

  // The entry that this text names in the package's "colors" or "styles".
  Description Shared(const std::string& table) const;

  const nlohmann::ordered_json* descriptor_;
  JsonNode node_;
  std::shared_ptr<const Description> style_;
  mutable std::set<std::string> readKeys_;
};

}  // namespace sweetspot
