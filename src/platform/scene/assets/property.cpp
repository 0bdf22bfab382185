/*
 * Builds and reads the loosely typed values that templates hand to components. The readers share
 * one check: an absent value takes the fallback, and one of the wrong kind throws, so a mistyped
 * setting does not pass as a default.
 */
#include "platform/scene/assets/property.h"

#include <stdexcept>

namespace sweetspot {
namespace {

// False for nothing.
bool Holds(const Property& property, Property::Kind kind) {
  if (!property || property.kind == kind) return static_cast<bool>(property);
  throw std::invalid_argument("The property \"" + property.name + "\" is of the wrong kind");
}

}  // namespace

Property& Property::Set(std::string member, Property value) {
  kind = Kind::List;
  value.name = std::move(member);
  items.push_back(std::move(value));
  return *this;
}

const Property& Property::operator[](std::string_view member) const {
  // Static, so the returned reference stays valid and lookups can be chained through missing
  // members.
  static const Property nothing;
  for (const Property& item : items) {
    if (item.name == member) return item;
  }
  return nothing;
}

bool Property::BoolOr(bool fallback) const { return FloatOr(fallback) != 0; }

int Property::IntOr(int fallback) const {
  return Holds(*this, Kind::Number) ? static_cast<int>(number) : fallback;
}

float Property::FloatOr(float fallback) const {
  return Holds(*this, Kind::Number) ? static_cast<float>(number) : fallback;
}

std::string Property::TextOr(std::string fallback) const {
  return Holds(*this, Kind::Text) ? text : fallback;
}

Vec4 Property::Vec4Or(const Vec4& fallback) const {
  Vec4 value = fallback;
  if (!Holds(*this, Kind::List)) return value;
  // Two items 0.5 and 0.25 over a fallback of all ones give (0.5, 0.25, 1, 1).
  for (int i = 0; i < 4 && i < std::ssize(items); ++i) value[i] = items[i].FloatOr(fallback[i]);
  return value;
}

}  // namespace sweetspot
