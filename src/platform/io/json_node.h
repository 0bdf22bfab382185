#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.h"

namespace sweetspot {

// A value in a JSON document that knows where it stands. Whatever is not as asked for is a fault
// that the document's owner raises with its name and the JSON path. Nodes are cheap to copy and
// keep their document alive.
//
//   const JsonNode root = JsonNode::Own(parsed, "models/ball.json", RaiseContentFault);
//   const float radius = root["radius"].As<float>();
//   const Vec3 offset = root.Get("offset", Vec3(0));
//   root.RefuseUnreadKeys();
class JsonNode {
 public:
  // Throws the owner's kind of fault for the document `name` at `place`, as in
  // "$.children[2].name", or for the whole document when `place` is empty. It must not return.
  using Raise = void (*)(const std::string& name, const std::string& place,
                         std::string_view problem);

  // No document that we write nests lists and objects deeper.
  static constexpr int kDeepestNesting = 256;

  static JsonNode Own(nlohmann::ordered_json root, std::string name, Raise raise);
  // Parses the document's text, whose faults are raised at a "line:column" place, or at the JSON
  // path of a key given twice in one object (which the parser would settle by keeping the last) or
  // of a number too large for a double. Lists and objects nested deeper than kDeepestNesting are a
  // fault too.
  static JsonNode Parse(std::string_view text, std::string name, Raise raise,
                        bool comments = false);
  // `value` must outlive the node and every node read from it.
  static JsonNode Over(const nlohmann::ordered_json& value, std::string name, Raise raise,
                       std::string path = "$");

  bool IsObject() const;
  bool IsArray() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsBool() const;

  // T is bool, int, float, double, std::string, or Vec2, Vec3 or Vec4 from an array of numbers.
  template <class T>
  T As() const;
  // From "#rrggbb" or "#rrggbbaa".
  Color AsColor() const;
  // Which of the names this text is.
  std::size_t AsIndexAmong(std::span<const std::string_view> names) const;
  // The value that this text names: `node.AsOneOf<Align>({{"left", Align::Left}, ...})`.
  template <class T>
  T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    return choices.begin()[AsIndexAmong(names)].second;
  }

  // The member of an object, which must be there.
  JsonNode operator[](std::string_view key) const;
  std::optional<JsonNode> Find(std::string_view key) const;
  // Unlike the others, this does not count as reading the key.
  bool Has(std::string_view key) const;
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto member = Find(key);
    return member ? member->As<T>() : fallback;
  }
  std::string Get(std::string_view key, const char* fallback) const {
    return Get<std::string>(key, fallback);
  }

  // The elements of an array, and the members of an object in the document's order.
  std::vector<JsonNode> Items() const;
  std::vector<std::pair<std::string, JsonNode>> Members() const;
  // The same for the member `key`; none when it is left out.
  std::vector<JsonNode> Items(std::string_view key) const;
  std::vector<std::pair<std::string, JsonNode>> Members(std::string_view key) const;

  // The value unchecked. Everything in it counts as read.
  const nlohmann::ordered_json& Raw() const;

  // Call when done: a key in or below this value that nobody has read is misspelt or misplaced.
  void RefuseUnreadKeys() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  // What the document's owner calls it: its file, say.
  const std::string& Name() const;
  const std::string& Path() const { return path_; }

 private:
  struct Document;

  JsonNode(std::shared_ptr<Document> document, const nlohmann::ordered_json& value,
           std::string path);

  void Expect(bool holds, std::string_view what) const;
  JsonNode Member(std::string_view key, const nlohmann::ordered_json& value) const;

  std::shared_ptr<Document> document_;
  const nlohmann::ordered_json* value_;
  std::string path_;
};

}  // namespace sweetspot
