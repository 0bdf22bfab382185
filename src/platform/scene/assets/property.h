#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace sweetspot {

// A value that a template gives to a component: nothing, a number (flags are 0 and 1), a text, or a
// list of further values, which is a record when they have names.
struct Property {
  enum class Kind { Nothing, Number, Text, List };

  static Property Of(double number) { return {.kind = Kind::Number, .number = number}; }
  static Property Of(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }
  static Property Of(std::vector<Property> items) {
    return {.kind = Kind::List, .items = std::move(items)};
  }
  // Adds a member to a record.
  Property& Set(std::string member, Property value);

  // The member of that name; nothing when there is none.
  const Property& operator[](std::string_view member) const;
  explicit operator bool() const { return kind != Kind::Nothing; }

  // Nothing gives the fallback; a value of another kind throws.
  bool BoolOr(bool fallback) const;
  int IntOr(int fallback) const;
  float FloatOr(float fallback) const;
  std::string TextOr(std::string fallback) const;
  // A list of up to four numbers, such as a colour; those it lacks are the fallback's.
  Vec4 Vec4Or(const Vec4& fallback) const;

  Kind kind = Kind::Nothing;
  // Its name as a member of a record.
  std::string name;
  double number = 0;
  std::string text;
  std::vector<Property> items;
};

}  // namespace sweetspot
