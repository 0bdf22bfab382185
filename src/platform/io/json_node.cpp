#include "platform/io/json_node.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sweetspot {

using Json = nlohmann::ordered_json;

namespace {

// Of the byte at `offset`, both counted from 1.
std::string LineAndColumnOf(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n') + 1;
  return fmt::format("{}:{}", std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

// The offset of the first bracket that opens a list or an object deeper than `deepest`, outside
// texts and comments. The parser would take any depth, and what reads, copies or writes the
// document walks it by recursion, which a deep enough document takes past the stack.
std::optional<std::size_t> TooDeepAt(std::string_view text, bool comments, int deepest) {
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') ++at;
      }
    } else if (comments && text.substr(at, 2) == "//") {
      at = std::min(text.find('\n', at), text.size());
    } else if (comments && text.substr(at, 2) == "/*") {
      at = std::min(text.find("*/", at + 2), text.size()) + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > deepest) return at;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

// Follows the parser through the document to know the JSON path of what it reads, so that a key
// given twice, or a number that no double holds, is told with its place.
class PathTracker {
 public:
  PathTracker(const std::string& name, JsonNode::Raise raise) : name_(name), raise_(raise) {}

  Json::parser_callback_t Callback() {
    return [this](int, Json::parse_event_t event, Json& parsed) {
      Follow(event, parsed);
      return true;
    };
  }

  // Where the value that the parser reads now stands.
  std::string Current() const {
    if (open_.empty()) return "$";
    const Level& level = open_.back();
    return level.isObject ? fmt::format("{}.{}", level.path, level.key)
                          : fmt::format("{}[{}]", level.path, level.items);
  }

 private:
  struct Level {
    std::string path;
    bool isObject;
    std::set<std::string> keys;
    std::string key;
    std::size_t items = 0;
  };

  void Follow(Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        open_.push_back({Current(), event == Json::parse_event_t::object_start, {}, {}});
        break;
      case Json::parse_event_t::key:
        open_.back().key = parsed.get<std::string>();
        if (!open_.back().keys.insert(open_.back().key).second) {
          raise_(name_, open_.back().path, fmt::format("the key {} is given twice", parsed.dump()));
        }
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        open_.pop_back();
        [[fallthrough]];
      case Json::parse_event_t::value:
        if (!open_.empty()) ++open_.back().items;
        break;
    }
  }

  const std::string& name_;
  JsonNode::Raise raise_;
  std::vector<Level> open_;
};

// The parser's message without its own number and position.
std::string_view Reason(const Json::exception& error) {
  const std::string_view text = error.what();
  const std::size_t colon = text.find(": ");
  return colon == text.npos ? text : text.substr(colon + 2);
}

}  // namespace

struct JsonNode::Document {
  // Empty for a document that its owner keeps.
  Json owned;
  std::string name;
  Raise raise;
  std::unordered_set<const Json*> readMembers;
  std::unordered_set<const Json*> takenRaw;
};

JsonNode::JsonNode(std::shared_ptr<Document> document, const Json& value, std::string path)
    : document_(std::move(document)), value_(&value), path_(std::move(path)) {}

JsonNode JsonNode::Own(Json root, std::string name, Raise raise) {
  const auto document =
      std::make_shared<Document>(Document{std::move(root), std::move(name), raise, {}, {}});
  return {document, document->owned, "$"};
}

JsonNode JsonNode::Parse(std::string_view text, std::string name, Raise raise, bool comments) {
  if (const auto deep = TooDeepAt(text, comments, kDeepestNesting)) {
    raise(name, LineAndColumnOf(text, *deep),
          fmt::format("lists and objects nest more than {} deep here", kDeepestNesting));
  }
  Json root;
  PathTracker tracker(name, raise);
  try {
    root = Json::parse(text, tracker.Callback(), /*allow_exceptions=*/true, comments);
  } catch (const Json::parse_error& error) {
    raise(name, LineAndColumnOf(text, error.byte - 1), Reason(error));
  } catch (const Json::out_of_range& error) {
    // Only a number that no double holds is out of range while parsing.
    const std::string_view what = error.what();
    const std::size_t quote = what.find('\'');
    const std::string_view number =
        quote == what.npos ? "" : what.substr(quote + 1, what.rfind('\'') - quote - 1);
    raise(name, tracker.Current(), fmt::format("the number {} is too large to be read", number));
  } catch (const Json::exception& error) {
    raise(name, "", Reason(error));
  }
  return Own(std::move(root), std::move(name), raise);
}

JsonNode JsonNode::Over(const Json& value, std::string name, Raise raise, std::string path) {
  return {std::make_shared<Document>(Document{{}, std::move(name), raise, {}, {}}), value,
          std::move(path)};
}

bool JsonNode::IsObject() const { return value_->is_object(); }
bool JsonNode::IsArray() const { return value_->is_array(); }
bool JsonNode::IsText() const { return value_->is_string(); }
bool JsonNode::IsNumber() const { return value_->is_number(); }
bool JsonNode::IsBool() const { return value_->is_boolean(); }

template <class T>
T JsonNode::As() const {
  if constexpr (std::same_as<T, bool>) {
    Expect(IsBool(), "true or false");
    return value_->get<T>();
  } else if constexpr (std::same_as<T, int>) {
    Expect(value_->is_number_integer() && value_->get<double>() == value_->get<int>(),
           "a whole number");
    return value_->get<T>();
  } else if constexpr (std::floating_point<T>) {
    Expect(IsNumber(), "a number");
    Expect(std::isfinite(value_->get<T>()), "a number that a float holds");
    return value_->get<T>();
  } else if constexpr (std::same_as<T, std::string>) {
    Expect(IsText(), "a text");
    return value_->get<T>();
  } else {
    Expect(IsArray() && std::cmp_equal(value_->size(), T::length()),
           fmt::format("an array of {} numbers", T::length()));
    T vector{};
    for (int axis = 0; const JsonNode& item : Items()) vector[axis++] = item.As<float>();
    return vector;
  }
}

template bool JsonNode::As() const;
template int JsonNode::As() const;
template float JsonNode::As() const;
template double JsonNode::As() const;
template std::string JsonNode::As() const;
template Vec2 JsonNode::As() const;
template Vec3 JsonNode::As() const;
template Vec4 JsonNode::As() const;

Color JsonNode::AsColor() const {
  const std::optional<Color> color =
      IsText() ? ParseHexColor(value_->get_ref<const std::string&>()) : std::nullopt;
  Expect(color.has_value(), R"(a colour like "#rrggbb" or "#rrggbbaa")");
  return *color;
}

std::size_t JsonNode::AsIndexAmong(std::span<const std::string_view> names) const {
  const std::string name = As<std::string>();
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
  return found - names.begin();
}

JsonNode JsonNode::operator[](std::string_view key) const {
  auto member = Find(key);
  if (!member) Fail(fmt::format("the key \"{}\" is missing", key));
  return std::move(*member);
}

std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
  Expect(IsObject(), "an object");
  const auto member = value_->find(key);
  if (member == value_->end()) return std::nullopt;
  document_->readMembers.insert(&*member);
  return Member(key, *member);
}

bool JsonNode::Has(std::string_view key) const {
  Expect(IsObject(), "an object");
  return value_->contains(key);
}

std::vector<JsonNode> JsonNode::Items() const {
  Expect(IsArray(), "an array");
  std::vector<JsonNode> items;
  for (const Json& item : *value_) {
    items.push_back({document_, item, fmt::format("{}[{}]", path_, items.size())});
  }
  return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string, JsonNode>> members;
  for (const auto& [key, value] : value_->items()) {
    document_->readMembers.insert(&value);
    members.emplace_back(key, Member(key, value));
  }
  return members;
}

std::vector<JsonNode> JsonNode::Items(std::string_view key) const {
  if (!Has(key)) return {};
  return (*this)[key].Items();
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members(std::string_view key) const {
  if (!Has(key)) return {};
  return (*this)[key].Members();
}

const Json& JsonNode::Raw() const {
  document_->takenRaw.insert(value_);
  return *value_;
}

void JsonNode::RefuseUnreadKeys() const {
  if (document_->takenRaw.contains(value_)) return;
  if (IsArray()) {
    for (const JsonNode& item : Items()) item.RefuseUnreadKeys();
  } else if (IsObject()) {
    for (const auto& [key, value] : value_->items()) {
      if (!document_->readMembers.contains(&value)) Fail(fmt::format("unknown key \"{}\"", key));
      Member(key, value).RefuseUnreadKeys();
    }
  }
}

void JsonNode::Fail(std::string_view problem) const {
  document_->raise(document_->name, path_, problem);
  throw std::logic_error("a JSON fault was not raised");
}

const std::string& JsonNode::Name() const { return document_->name; }

void JsonNode::Expect(bool holds, std::string_view what) const {
  if (!holds) Fail(fmt::format("expected {}", what));
}

JsonNode JsonNode::Member(std::string_view key, const Json& value) const {
  return {document_, value, fmt::format("{}.{}", path_, key)};
}

}  // namespace sweetspot
