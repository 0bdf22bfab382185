/*
 * Gives checked access to a package's JSON descriptor and reports each fault with its component
 * and place. A Description pairs one JSON node with the whole descriptor, which lets it resolve
 * names in shared tables such as "colors" and "styles". Find is the central step: it falls back to
 * the style and records the key as read, and RefuseUnreadKeys later rejects what nobody asked for.
 * Callers therefore have to finish their reading before they call it.
 */
#include "platform/widgets/building/description.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace sweetspot {

using Json = nlohmann::ordered_json;

namespace {

// "component:place: problem", less the parts that are empty.
std::string Message(std::string_view component, std::string_view place, std::string_view problem) {
  std::string where(component);
  if (!place.empty()) where += (where.empty() ? "" : ":") + std::string(place);
  return where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem);
}

}  // namespace

ScreenFault::ScreenFault(std::string component, std::string place, std::string problem)
    : std::runtime_error(Message(component, place, problem)),
      component(std::move(component)),
      place(std::move(place)),
      problem(std::move(problem)) {}

void RaiseScreenFault(const std::string& component, const std::string& place,
                      std::string_view problem) {
  throw ScreenFault(component, place, std::string(problem));
}

Description Description::OfComponent(const Json& descriptor, std::string name) {
  const Json& value = descriptor.at("components").at(name);
  return {descriptor, JsonNode::Over(value, std::move(name), RaiseScreenFault)};
}

void Description::Fail(std::string problem) const { node_.Fail(problem); }

bool Description::IsList() const { return node_.IsArray(); }
bool Description::IsNumber() const { return node_.IsNumber(); }
bool Description::IsFlag() const { return node_.IsBool(); }
bool Description::Flag() const { return node_.As<bool>(); }
// Every number ends as a float of the widgets, and one that is not finite there leaves the layout
// without a place.
double Description::Number() const {
  const auto number = node_.As<double>();
  // 1e39 is finite as a double but becomes infinite as a float, so the test is made on the
  // converted value.
  if (!std::isfinite(static_cast<float>(number)))
    Fail(fmt::format("{} is no number that a float holds", number));
  return number;
}
std::string Description::Text() const { return node_.As<std::string>(); }

// A single number stands for both axes: 2 gives (2, 2), and [2, 3] gives (2, 3).
Vec2 Description::Pair() const {
  if (IsNumber()) return Vec2(Number());
  const std::vector<Description> items = Items(2, 2);
  return {items[0].Number(), items[1].Number()};
}

Vec2 Description::Extent() const {
  const Vec2 extent = Pair();
  if (extent.x < 0 || extent.y < 0) Fail("a size must not be negative");
  return extent;
}

Color Description::Colour() const {
  const std::string text = Text();
  // A text without "#" is a name in the shared "colors" table. An entry of that table must itself
  // be a hex colour: following names from there could go round in circles without end.
  if (!text.starts_with('#') && !node_.Path().starts_with("$.colors")) {
    return Shared("colors").Colour();
  }
  const std::optional<Color> color = ParseHexColor(text);
  if (!color) Fail("expected a colour, #rrggbb or #rrggbbaa");
  return *color;
}

// Returns the position of the text in names, and callers compute with that number, so the order in
// which they list the names matters.
int Description::Choice(std::initializer_list<std::string_view> names) const {
  const auto found = std::ranges::find(names, Text());
  if (found != names.end()) return found - names.begin();
  std::string listed;
  for (const std::string_view name : names) listed += fmt::format(" \"{}\"", name);
  Fail("expected one of" + listed);
}

std::vector<Description> Description::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<Description> items;
  for (JsonNode& item : node_.Items()) items.push_back({*descriptor_, std::move(item)});
  return items;
}

std::vector<Description> Description::Items(std::size_t least, std::size_t most) const {
  std::vector<Description> items = Items();
  if (items.size() < least) Fail(fmt::format("expected at least {} values", least));
  if (items.size() > most) Fail(fmt::format("expected at most {} values", most));
  return items;
}

std::vector<std::pair<std::string, Description>> Description::Members() const {
  std::vector<std::pair<std::string, Description>> members;
  // Require is called for its side effect as well: it marks the key as read, so an object that is
  // walked through has no unread keys left. Keys of a style are not listed.
  for (const auto& [key, member] : node_.Members()) members.emplace_back(key, Require(key));
  return members;
}

Description Description::Shared(const std::string& table) const {
  // A fresh root has a path that starts at the table, which Colour relies on, and an empty
  // component name, as shared tables belong to the package.
  const Description root(*descriptor_, JsonNode::Over(*descriptor_, "", RaiseScreenFault));
  const auto entries = root.Find(table);
  if (const auto entry = entries ? entries->Find(Text()) : std::nullopt) return *entry;
  Fail(fmt::format("\"{}\" is not among the package's {}", Text(), table));
}

Description Description::WithStyle() const {
  const std::optional<Description> name = Find("style");
  // The copy is made after Find, so it carries the mark that "style" has been read. The style is
  // looked up without a style of its own, so styles do not chain.
  Description styled = *this;
  if (name) styled.style_ = std::make_shared<Description>(name->Shared("styles"));
  return styled;
}

std::optional<Description> Description::Find(const std::string& key) const {
  std::optional<JsonNode> here = node_.Find(key);
  // The style is searched even when the object has the key itself. The object's value wins, but
  // the overridden key must count as read in the style too, or RefuseUnreadKeys would reject it
  // there.
  std::optional<Description> fromStyle = style_ ? style_->Find(key) : std::nullopt;
  if (!here) return fromStyle;
  readKeys_.insert(key);
  return Description(*descriptor_, std::move(*here));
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
  for (const auto& [key, member] : node_.Members()) {
    if (!readKeys_.contains(key)) member.Fail("this key has no meaning here");
  }
  // A style is held to the same rule: each widget that uses it must have looked for every key in
  // it, so a style with "fontSize" cannot be put on a widget whose reading skips that key.
  if (style_) style_->RefuseUnreadKeys();
}

}  // namespace sweetspot
