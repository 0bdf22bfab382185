#include "platform/widgets/building/description.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace sweetspot {

using Json = nlohmann::ordered_json;

ScreenFault::ScreenFault(std::string component, std::string place, std::string problem)
    : std::runtime_error(fmt::format("{}:{}: {}", component, place, problem)),
      component(std::move(component)),
      place(std::move(place)),
      problem(std::move(problem)) {}

Description::Description(const Json& descriptor, const Json& value, std::string component,
                         std::string place)
    : descriptor_(&descriptor),
      value_(&value),
      component_(std::move(component)),
      place_(std::move(place)) {}

Description Description::OfComponent(const Json& descriptor, std::string name) {
  const Json& value = descriptor.at("components").at(name);
  return {descriptor, value, std::move(name), "$"};
}

void Description::Fail(std::string problem) const {
  throw ScreenFault(component_, place_, std::move(problem));
}

void Description::Expect(bool holds, std::string_view what) const {
  if (!holds) Fail(fmt::format("expected {}", what));
}

bool Description::IsList() const { return value_->is_array(); }
bool Description::IsNumber() const { return value_->is_number(); }
bool Description::IsFlag() const { return value_->is_boolean(); }

bool Description::Flag() const {
  Expect(IsFlag(), "true or false");
  return value_->get<bool>();
}

double Description::Number() const {
  Expect(IsNumber(), "a number");
  return value_->get<double>();
}

std::string Description::Text() const {
  Expect(value_->is_string(), "a text");
  return value_->get<std::string>();
}

Vec2 Description::Pair() const {
  if (IsNumber()) return Vec2(Number());
  const std::vector<Description> items = Items(2, 2);
  return {items[0].Number(), items[1].Number()};
}

Color Description::Colour() const {
  const std::string text = Text();
  if (!text.starts_with('#') && !place_.starts_with("$.colors")) return Shared("colors").Colour();
  Expect(text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
             text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos,
         "a colour, #rrggbb or #rrggbbaa");
  Color color(1);
  for (std::size_t channel = 0; channel < text.size() / 2; ++channel) {
    color[channel] = std::stoi(text.substr(1 + 2 * channel, 2), nullptr, 16) / 255.0f;
  }
  return color;
}

int Description::Choice(std::initializer_list<std::string_view> names) const {
  const auto found = std::ranges::find(names, Text());
  if (found != names.end()) return found - names.begin();
  std::string listed;
  for (const std::string_view name : names) listed += fmt::format(" \"{}\"", name);
  Fail("expected one of" + listed);
}

std::vector<Description> Description::Items() const {
  Expect(IsList(), "a list");
  std::vector<Description> items;
  for (const Json& item : *value_) {
    items.push_back({*descriptor_, item, component_, fmt::format("{}[{}]", place_, items.size())});
  }
  return items;
}

std::vector<Description> Description::Items(std::size_t least, std::size_t most) const {
  std::vector<Description> items = Items();
  if (items.size() < least) Fail(fmt::format("expected at least {} values", least));
  if (items.size() > most) Fail(fmt::format("expected at most {} values", most));
  return items;
}

std::vector<std::pair<std::string, Description>> Description::Members() const {
  Expect(value_->is_object(), "an object");
  std::vector<std::pair<std::string, Description>> members;
  for (const auto& member : value_->items()) {
    members.emplace_back(member.key(), Require(member.key()));
  }
  return members;
}

Description Description::Shared(const std::string& table) const {
  const auto entries = Description(*descriptor_, *descriptor_, "", "$").Find(table);
  if (const auto entry = entries ? entries->Find(Text()) : std::nullopt) return *entry;
  Fail(fmt::format("\"{}\" is not among the package's {}", Text(), table));
}

Description Description::WithStyle() const {
  const std::optional<Description> name = Find("style");
  Description styled = *this;
  if (name) styled.style_ = std::make_shared<Description>(name->Shared("styles"));
  return styled;
}

std::optional<Description> Description::Find(const std::string& key) const {
  Expect(value_->is_object(), "an object");
  std::optional<Description> fromStyle = style_ ? style_->Find(key) : std::nullopt;
  const auto found = value_->find(key);
  if (found == value_->end()) return fromStyle;
  readKeys_.insert(key);
  return Description(*descriptor_, *found, component_, place_ + "." + key);
}

Description Description::Require(const std::string& key) const {
  if (auto member = Find(key)) return std::move(*member);
  Fail(fmt::format("\"{}\" is missing", key));
}

bool Description::Flag(const std::string& key, bool fallback) const {
  const auto member = Find(key);
  return member ? member->Flag() : fallback;
}

float Description::Number(const std::string& key, float fallback) const {
  const auto member = Find(key);
  return member ? member->Number() : fallback;
}

void Description::RefuseUnreadKeys() const {
  for (const auto& member : value_->items()) {
    if (!readKeys_.contains(member.key()))
      Require(member.key()).Fail("this key has no meaning here");
  }
  if (style_) style_->RefuseUnreadKeys();
}

}  // namespace sweetspot
