/*
 * Turns parts of a JSON description into widget settings, conditions, looks and transition
 * scripts. ReadValue is the common step: plain settings, the looks under "when" and the keys of
 * transition tracks get their values from it, and only ApplySettings writes them to a widget at
 * once. Conditions name controllers of the component, while a "page" setting names controllers of
 * the widget it is applied to. Names are resolved during reading, so widgets, controllers and
 * pages must exist before the text that refers to them is read.
 */
#include "platform/widgets/building/behaviour_reader.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "platform/core/text.h"
#include "platform/widgets/building/page_looks.h"
#include "platform/widgets/widget_package.h"

namespace sweetspot {
namespace {

using Kind = WidgetProperty::Kind;

// Settings are read and written in the order of this table, not in that of the description. Where
// two keys share a kind, such as "text" and "title", both are written and the later row wins.
constexpr std::pair<const char*, Kind> kPropertyKeys[] = {
    {"page", Kind::Page},    {"selected", Kind::Selected}, {"enabled", Kind::Enabled},
    {"pos", Kind::Position}, {"at", Kind::Position},       {"offset", Kind::Offset},
    {"size", Kind::Size},    {"scale", Kind::Scale},       {"rotation", Kind::Rotation},
    {"alpha", Kind::Alpha},  {"visible", Kind::Visible},   {"tint", Kind::Tint},
    {"color", Kind::Color},  {"fontSize", Kind::FontSize}, {"text", Kind::Text},
    {"title", Kind::Text},   {"icon", Kind::Icon},         {"image", Kind::Icon},
    {"max", Kind::Max},      {"value", Kind::Value},       {"playing", Kind::Playing},
};

// Walks down one child name at a time: "panel/icon" finds "panel" in the start widget, then "icon"
// in that. A step below a widget that is no Container fails like a missing child, and the fault
// names that step rather than the whole path.
Widget& WidgetAt(Widget& start, const std::string& path, const Description& place) {
  if (path == ".") return start;
  Widget* widget = &start;
  for (const std::string& name : Split(path, '/')) {
    const auto* container = dynamic_cast<Container*>(widget);
    widget = container ? container->FindChild(name).Get() : nullptr;
    if (!widget) place.Fail(fmt::format("there is no widget \"{}\"", name));
  }
  return *widget;
}

Controller& ControllerOf(const Widget& widget, std::string_view name, const Description& place) {
  const auto* component = dynamic_cast<const Container*>(&widget);
  if (const auto found = component ? component->FindController(name) : nullptr) return *found;
  place.Fail(fmt::format("there is no controller \"{}\"", name));
}

int PageOf(const Controller& controller, std::string_view page, const Description& place) {
  if (const auto found = controller.FindPage(page)) return *found;
  place.Fail(fmt::format("\"{}\" has no page \"{}\"", controller.Name(), page));
}

std::vector<WidgetSetting> ReadPages(const Widget& widget, const Description& pages) {
  std::vector<WidgetSetting> settings;
  for (const auto& [name, page] : pages.Members()) {
    // Pages are found by name, so a page written as the number 1 is looked up as "1", the name
    // that a controller described by a page count gives its second page.
    const std::string text = page.IsNumber() ? fmt::format("{}", page.Number()) : page.Text();
    const int number = PageOf(ControllerOf(widget, name, page), text, page);
    settings.push_back({{Kind::Page, name}, {Vec4(number)}});
  }
  return settings;
}

Ease ReadEase(const Description& name) {
  if (const auto ease = ParseEase(name.Text())) return *ease;
  name.Fail(fmt::format("there is no ease \"{}\"", name.Text()));
}

}  // namespace

std::string BehaviourReader::PictureUrl(const Description& name) const {
  const std::string item = name.Text();
  if (!item.empty() && !package_.HasPicture(item)) {
    name.Fail(fmt::format("there is no picture \"{}\"", item));
  }
  return package_.ItemUrl(item);
}

std::vector<WidgetSetting> BehaviourReader::ReadValue(Widget& widget, Kind kind,
                                                      const Description& value) const {
  if (kind == Kind::Page) return ReadPages(widget, value);
  const WidgetProperty property{kind};
  // The value read is dropped. Reading is a probe: a widget without this property throws here, and
  // the error becomes a fault at the key's place in the description instead of surfacing when the
  // setting is written.
  try {
    property.Read(widget);
  } catch (const std::invalid_argument& lack) {
    value.Fail(lack.what());
  }
  switch (kind) {
    case Kind::Size:
      return {{property, {Vec4(value.Extent(), 0, 0)}}};
    case Kind::Position:
    case Kind::Offset:
    case Kind::Scale:
      return {{property, {Vec4(value.Pair(), 0, 0)}}};
    case Kind::Tint:
    case Kind::Color:
      return {{property, {value.Colour()}}};
    case Kind::Text:
      return {{property, {.text = value.Text()}}};
    case Kind::Icon:
      return {{property, {.text = PictureUrl(value)}}};
    default:
      // What is left is either a number, for properties that can glide, or a flag, stored as 1 or
      // 0.
      return {{property, {Vec4(property.Glides() ? value.Number() : value.Flag())}}};
  }
}

std::vector<WidgetSetting> BehaviourReader::ReadSettings(Widget& widget,
                                                         const Description& object) const {
  std::vector<WidgetSetting> settings;
  for (const auto& [key, kind] : kPropertyKeys) {
    const auto value = object.Find(key);
    if (value) std::ranges::move(ReadValue(widget, kind, *value), std::back_inserter(settings));
  }
  return settings;
}

// The settings of the widget itself are all read before the first is written. Paths under "set"
// start at this widget, and an entry may hold a "set" of its own, which then starts at the widget
// it names. Unread keys are refused here for the entries only; the caller does it for the object,
// as it may still read other keys.
void BehaviourReader::ApplySettings(Widget& widget, const Description& object) const {
  for (const auto& [property, value] : ReadSettings(widget, object)) property.Write(widget, value);
  const auto inner = object.Find("set");
  if (!inner) return;
  for (const auto& [path, settings] : inner->Members()) {
    ApplySettings(WidgetAt(widget, path, settings), settings);
    settings.RefuseUnreadKeys();
  }
}

// "tab=1,2" holds on page "1" or "2" of controller "tab", and "!tab=1,2" on the others. Without
// "=", "open" becomes "not page index 0", so it holds on every page but the first, and "!open"
// holds on the first. That is why the flag is inverted in the short form.
Condition BehaviourReader::ReadCondition(std::string_view text, const Description& place) const {
  const bool negated = text.starts_with('!');
  if (negated) text.remove_prefix(1);
  const std::size_t equals = text.find('=');
  Controller& controller = ControllerOf(component_, text.substr(0, equals), place);
  if (equals == std::string_view::npos) return {controller, {0}, !negated};

  Condition condition{controller, {}, negated};
  for (const std::string& page : Split(text.substr(equals + 1), ',')) {
    condition.pages.push_back(PageOf(controller, Trim(page), place));
  }
  return condition;
}

std::vector<Condition> BehaviourReader::ReadConditions(const Description& oneOrList) const {
  std::vector<Condition> conditions;
  for (const Description& one : oneOrList.IsList() ? oneOrList.Items() : std::vector{oneOrList}) {
    conditions.push_back(ReadCondition(one.Text(), one));
  }
  return conditions;
}

void BehaviourReader::FollowControllers(Widget& widget, const Description& object) const {
  if (const auto show = object.Find("show")) ShowOnlyWhile(widget, ReadConditions(*show));
  const auto when = object.Find("when");
  if (!when) return;
  std::vector<Look> looks;
  for (const auto& [condition, settings] : when->Members()) {
    // The settings are only collected here, not written. ReadSettings does not look for "set", so
    // a look that has one is refused as having an unread key: a look changes just the widget it
    // belongs to.
    looks.push_back({ReadCondition(condition, settings), ReadSettings(widget, settings)});
    settings.RefuseUnreadKeys();
  }
  FollowLooks(widget, std::move(looks));
}

// Each key is [time, value] or [time, value, ease]. One list can give several tracks, because a
// "page" value yields a setting for each controller: [0, {"a": 0, "b": 1}] and [0.5, {"a": 1}]
// make a track for "a" with two keys and one for "b" with a single key.
std::vector<Transition::Track> BehaviourReader::ReadTracks(Widget& target, Kind kind,
                                                           const Description& keys) const {
  std::vector<Transition::Track> tracks;
  double time = 0;
  for (const Description& key : keys.Items(1, SIZE_MAX)) {
    const std::vector<Description> parts = key.Items(2, 3);
    // Equal times are accepted, which allows a jump. As time starts at 0, a negative first time is
    // refused too.
    if (parts[0].Number() < time) parts[0].Fail("times must not go back");
    time = parts[0].Number();
    const Ease ease = parts.size() > 2 ? ReadEase(parts[2]) : Ease::Linear;
    for (const auto& [property, value] : ReadValue(target, kind, parts[1])) {
      auto track = std::ranges::find(tracks, property, &Transition::Track::property);
      if (track == tracks.end()) track = tracks.insert(track, {target, property});
      track->keys.push_back({time, value, ease});
    }
  }
  return tracks;
}

Transition::Script BehaviourReader::ReadTransition(const Description& transition) const {
  Transition::Script script{.loop = transition.Flag("loop", false)};
  // Three results are kept apart: absent or false leaves autoplay without a value, true gives an
  // empty list of conditions, and a text or list gives the conditions read from it.
  if (const auto autoplay = transition.Find("autoplay")) {
    if (!autoplay->IsFlag()) {
      script.autoplay = ReadConditions(*autoplay);
    } else if (autoplay->Flag()) {
      script.autoplay.emplace();
    }
  }
  for (const auto& [path, properties] : transition.Require("tracks").Members()) {
    Widget& target = WidgetAt(component_, path, properties);
    for (const auto& [key, kind] : kPropertyKeys) {
      const auto keys = properties.Find(key);
      if (keys)
        std::ranges::move(ReadTracks(target, kind, *keys), std::back_inserter(script.tracks));
    }
    properties.RefuseUnreadKeys();
  }
  transition.RefuseUnreadKeys();
  return script;
}

}  // namespace sweetspot
