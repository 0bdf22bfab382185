/*
 * Gives the model readers a view of JSON in which parts, names, picks and loops are already worked
 * out. A Source has one or more layers of JSON, each with the scope in which its names are looked
 * up. Find takes a member from the first layer that has it and passes it through Within to
 * Resolve, which follows "$name", "use" and "pick". Items and Objects also unroll "for" loops,
 * while formulas are evaluated only when a number or text is read.
 */
#include "packer/models/source.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "packer/models/formula.h"
#include "platform/scene/assets/asset_codec.h"

namespace sweetspot {
namespace {

constexpr int kDeepestPart = 16;
// Limits whatever is read through Count, from the sides of a shape to the passes of a counted
// loop.
constexpr int kLargestCount = 1000;

}  // namespace

// A link in a chain of names, the innermost first. Adding a name puts a new link in front and
// leaves the outer chain as it was, so several scopes can share it.
struct Source::Binding {
  static Scope Add(Scope outer, std::string name, Source value) {
    return std::make_shared<Binding>(Binding{std::move(name), std::move(value), std::move(outer)});
  }

  std::string name;
  Source value;
  Scope outer;
};

Source Source::Of(const JsonNode& json, const PartFiles& parts) {
  // The first Source only lends its parts to Resolve, so that a file may itself be a "use" or a
  // "pick".
  return Source({json}, parts).Resolve({json});
}

Source Source::Resolve(const Layer& layer) const {
  const Source value(layer, *parts_);
  if (value.IsText()) {
    const auto text = layer.json.As<std::string>();
    // A text that starts with "$" gives the bound value itself, which may be an object or a list.
    // Text() handles names inside braces.
    return text.starts_with('$') ? value.Lookup(text.substr(1)) : value;
  }
  if (!value.IsObject()) return value;
  if (layer.json.Has("use")) return value.Include();
  if (!layer.json.Has("pick")) return value;
  const std::vector<Source> choices = value["from"].Items();
  if (choices.empty()) value.Fail("there is nothing to pick from");
  // The index wraps around: 5 with three choices gives the one at index 2, so a loop counter can
  // cycle through a short list.
  return choices[value["pick"].Count(0) % choices.size()];
}

// The value inherits the scope and depth of the layer in which it is written.
Source Source::Within(const Layer& outer, const JsonNode& json) const {
  return Resolve({json, outer.scope, outer.partDepth});
}

// Lays the user's object over that of the part, so that members of the user win over those of the
// same name in the part. A part that is no object is returned as it is.
Source Source::Include() const {
  const Layer& user = layers_.front();
  const Source name = (*this)["use"];
  const auto file = parts_->find(name.Text());
  if (file == parts_->end()) name.Fail(fmt::format("there is no part \"{}\"", name.Text()));
  // Without a limit, a part that uses itself would be included without end.
  if (user.partDepth == kDeepestPart) name.Fail("the part uses itself");

  const auto parameters = file->second.Find("params");
  const auto arguments = Find("with");
  if (arguments) {
    for (const auto& [key, value] : arguments->Members()) {
      if (parameters && parameters->Has(key)) continue;
      arguments->Fail(fmt::format("the part has no parameter \"{}\"", key));
    }
  }
  // The scope starts empty: a part sees its own parameters, not the names around its user.
  Layer part{file->second["is"], nullptr, user.partDepth + 1};
  for (const auto& [key, fallback] : file->second.Members("params")) {
    // A default that every user replaces is no misspelt key.
    fallback.Raw();
    const auto given = arguments ? arguments->Find(key) : std::nullopt;
    // A given argument was resolved in the user's scope. A default is resolved in the part's scope
    // as built so far, so it can refer to the parameters before it but not to later ones.
    part.scope = Binding::Add(part.scope, key, given ? *given : Within(part, fallback));
  }

  Source included = Resolve(part);
  // Each layer keeps its own scope, so the names of the user and of the part do not mix.
  if (included.IsObject()) included.layers_.insert(included.layers_.begin(), user);
  return included;
}

// The innermost link wins, so the name of an inner loop hides the same name further out.
Source Source::Lookup(std::string_view name) const {
  for (const Binding* at = layers_.front().scope.get(); at; at = at->outer.get()) {
    if (at->name == name) return at->value;
  }
  Fail(fmt::format("nothing is called \"{}\" here", name));
}

double Source::Evaluate(std::string_view formula) const {
  try {
    // A name may stand for a formula in turn, which is evaluated in the scope of its own value.
    return EvaluateFormula(formula, [&](std::string_view name) { return Lookup(name).Number(); });
  } catch (const std::invalid_argument& error) {
    Fail(error.what());
  }
}

float Source::Number() const {
  // The JSON of a loop counter is still the text of its name, so the index has to be tried first.
  if (index_) return static_cast<float>(*index_);
  const double number = IsText() ? Evaluate(Json().As<std::string>()) : Json().As<double>();
  // The game refuses a model with a larger one.
  if (!(std::abs(number) <= kLargestAssetNumber)) {
    // NaN ends up here as well, because it fails every comparison.
    Fail(fmt::format("expected a number from -{0} to {0}", kLargestAssetNumber));
  }
  return static_cast<float>(number);
}

int Source::Count(int least) const {
  const float number = Number();
  if (number != std::floor(number) || number < static_cast<float>(least) ||
      number > kLargestCount) {
    Fail(fmt::format("expected a whole number from {} to {}", least, kLargestCount));
  }
  return static_cast<int>(number);
}

// With i bound to 2, "arm_{i}" becomes "arm_2", as the format drops the decimals of a whole
// number. "{$name}" inserts a bound text, its own braces already replaced.
std::string Source::Text() const {
  auto text = Json().As<std::string>();
  for (std::size_t open; (open = text.find('{')) != text.npos;) {
    const std::size_t close = text.find('}', open);
    if (close == text.npos) Fail("a brace is left open");
    const std::string inner = text.substr(open + 1, close - open - 1);
    text.replace(open, close - open + 1,
                 inner.starts_with('$') ? Lookup(inner.substr(1)).Text()
                                        : fmt::format("{:g}", Evaluate(inner)));
  }
  return text;
}

std::vector<float> Source::Numbers(int count) const {
  // A single number stands for all: 3 with a count of 2 gives 3 and 3.
  if (!IsArray()) return std::vector<float>(count, Number());
  std::vector<float> numbers;
  for (const Source& item : Items()) numbers.push_back(item.Number());
  if (std::ssize(numbers) != count) Fail(fmt::format("expected {} numbers", count));
  return numbers;
}

Source Source::operator[](std::string_view key) const {
  auto member = Find(key);
  if (!member) Fail(fmt::format("the key \"{}\" is missing", key));
  return std::move(*member);
}

std::optional<Source> Source::Find(std::string_view key) const {
  std::optional<Source> found;
  for (const Layer& layer : layers_) {
    const auto member = layer.json.Find(key);
    // A member hidden by an earlier layer is marked as read, or an overridden key of a part would
    // be refused as unread.
    if (member && found) member->Raw();
    if (member && !found) found = Within(layer, *member);
  }
  return found;
}

float Source::Number(std::string_view key, float fallback) const {
  const auto member = Find(key);
  return member ? member->Number() : fallback;
}

int Source::Count(std::string_view key, int fallback, int least) const {
  const auto member = Find(key);
  return member ? member->Count(least) : fallback;
}

bool Source::Flag(std::string_view key, bool fallback) const {
  const auto member = Find(key);
  return member ? member->Flag() : fallback;
}

std::string Source::Text(std::string_view key, std::string fallback) const {
  const auto member = Find(key);
  return member ? member->Text() : std::move(fallback);
}

std::vector<Source> Source::Items() const {
  std::vector<Source> items;
  // An entry that is a loop may add no item, one or many.
  for (const JsonNode& item : Json().Items()) Within(layers_.front(), item).Unroll(items);
  return items;
}

// Adds the source itself unless it is a "for" object. A loop runs over the list "in" or, without
// one, "count" times from 0, and adds what "do" gives on each pass.
void Source::Unroll(std::vector<Source>& items) const {
  if (!IsObject() || !Json().Has("for")) {
    items.push_back(*this);
    return;
  }

  const Source names = (*this)["for"];
  const auto list = Find("in");
  const std::vector<Source> values = list ? list->Items() : std::vector<Source>();
  const int count = list ? static_cast<int>(values.size()) : (*this)["count"].Count(0);
  for (int i = 0; i < count; ++i) {
    // A fresh copy for each pass keeps the names of one pass out of the next.
    Layer body = layers_.front();
    if (!list) {
      Source counter = names;
      counter.index_ = i;
      body.scope = Binding::Add(body.scope, names.Text(), counter);
    } else if (!names.IsArray()) {
      body.scope = Binding::Add(body.scope, names.Text(), values[i]);
    } else {
      // With the names ["x", "y"], the row [1, 2] binds x to 1 and y to 2.
      const std::vector<Source> columns = names.Items(), row = values[i].Items();
      if (row.size() != columns.size()) values[i].Fail("expected a value for each name");
      for (std::size_t k = 0; k < row.size(); ++k) {
        body.scope = Binding::Add(body.scope, columns[k].Text(), row[k]);
      }
    }
    // Unrolled in turn, so a loop directly inside a loop adds to the same list and sees the names
    // of both.
    Within(body, Json()["do"]).Unroll(items);
  }
}

// Flattens lists within lists, so a name or part that stands for a whole list can be one entry
// among others. A missing key gives no objects.
std::vector<Source> Source::Objects(std::string_view key) const {
  std::vector<Source> objects;
  const auto gather = [&](const auto& self, const Source& value) -> void {
    if (!value.IsArray()) {
      value.Unroll(objects);
      return;
    }
    for (const Source& item : value.Items()) self(self, item);
  };
  if (const auto member = Find(key)) gather(gather, *member);
  return objects;
}

// A key found in several layers is listed once, with the value that Find prefers.
std::vector<std::pair<std::string, Source>> Source::Members() const {
  std::vector<std::pair<std::string, Source>> members;
  for (const Layer& layer : layers_) {
    for (const auto& [key, json] : layer.json.Members()) {
      const bool known = std::ranges::count(members, key, [](auto& m) { return m.first; }) > 0;
      // "use" and "with" are still in the user's layer after a part is included, but they only
      // asked for the part.
      if (!known && key != "use" && key != "with") members.emplace_back(key, (*this)[key]);
    }
  }
  return members;
}

}  // namespace sweetspot
