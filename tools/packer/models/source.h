#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "packer/json_file.h"

namespace sweetspot {

// The files of models/parts by name.
using PartFiles = std::map<std::string, JsonNode, std::less<>>;

// A value of a model's file, with its parts, parameters, loops and formulas worked out as it is
// read. Whatever is not as asked for is a ContentFault at the place where it was written.
class Source {
 public:
  // `parts` must outlive this and every value read from it.
  static Source Of(const JsonNode& json, const PartFiles& parts);

  bool IsObject() const { return Json().IsObject(); }
  bool IsArray() const { return Json().IsArray(); }
  bool IsText() const { return !index_ && Json().IsText(); }

  float Number() const;
  // A number that must be whole and from `least` to 1000.
  int Count(int least) const;
  bool Flag() const { return Json().As<bool>(); }
  bool IsFlag() const { return Json().IsBool(); }
  std::string Text() const;
  // A single number stands for all of a vector's.
  template <class Vector>
  Vector As() const {
    Vector vector{};
    const std::vector<float> numbers = Numbers(Vector::length());
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = numbers[axis];
    return vector;
  }
  template <class T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    return Json().AsOneOf(choices);
  }

  Source operator[](std::string_view key) const;
  std::optional<Source> Find(std::string_view key) const;
  // The member, or the fallback when it is left out.
  float Number(std::string_view key, float fallback) const;
  int Count(std::string_view key, int fallback, int least) const;
  bool Flag(std::string_view key, bool fallback) const;
  std::string Text(std::string_view key, std::string fallback) const;
  template <class Vector>
  Vector Get(std::string_view key, Vector fallback) const {
    const auto member = Find(key);
    return member ? member->As<Vector>() : fallback;
  }

  // The elements of an array, with loops unrolled.
  std::vector<Source> Items() const;
  // The objects of the member, however deep in arrays they stand; none when it is left out.
  std::vector<Source> Objects(std::string_view key) const;
  std::vector<std::pair<std::string, Source>> Members() const;

  [[noreturn]] void Fail(std::string_view problem) const { Json().Fail(problem); }

 private:
  struct Binding;
  using Scope = std::shared_ptr<const Binding>;

  // A JSON value with the names that it can see.
  struct Layer {
    JsonNode json;
    Scope scope;
    int partDepth = 0;
  };

  Source(Layer layer, const PartFiles& parts) : layers_{std::move(layer)}, parts_(&parts) {}

  const JsonNode& Json() const { return layers_.front().json; }
  Source Resolve(const Layer& layer) const;
  Source Within(const Layer& outer, const JsonNode& json) const;
  Source Include() const;
  Source Lookup(std::string_view name) const;
  double Evaluate(std::string_view formula) const;
  std::vector<float> Numbers(int count) const;
  void Unroll(std::vector<Source>& items) const;

  // An object that uses a part has that part's members beneath its own.
  std::vector<Layer> layers_;
  const PartFiles* parts_;
  // Set for the counter of a loop, which is written nowhere.
  std::optional<int> index_;
};

}  // namespace sweetspot
