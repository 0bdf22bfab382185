#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/util/list_extends.h"

// More operations on lists. Where there is no element to give, they give `T{}`.
namespace sweetspot {

using IntIntSerializableDictionary = std::unordered_map<int, int>;
using StrIntSerializableDictionary = std::unordered_map<std::string, int>;
using StrStrSerializableDictionary = std::unordered_map<std::string, std::string>;

namespace ArrayUtils {

template <class Array>
auto SumArray(const Array& array) {
  return std::accumulate(array.begin(), array.end(), typename Array::value_type{});
}

}  // namespace ArrayUtils

namespace ListExtends {

// Takes the first element out of the list.
template <class T>
T Shift(std::vector<T>& list) {
  if (list.empty()) return T{};
  T first = std::move(list.front());
  list.erase(list.begin());
  return first;
}

template <class T>
void UnShift(std::vector<T>& list, std::type_identity_t<T> element) {
  list.insert(list.begin(), std::move(element));
}

}  // namespace ListExtends

namespace DictionaryExtends {

auto ToKeyList(const auto& dictionary) { return ToKeyArray(dictionary); }
auto ToValueArray(const auto& dictionary) { return ToValueList(dictionary); }

}  // namespace DictionaryExtends

namespace VarnelToolExtensions {

// The first or last `count` elements, in their order.
auto VarnelFirst(const auto& sequence, std::size_t count) {
  auto list = VarnelToList(sequence);
  list.erase(list.begin() + std::min(count, list.size()), list.end());
  return list;
}
auto VarnelLast(const auto& sequence, std::size_t count) {
  auto list = VarnelToList(sequence);
  list.erase(list.begin(), list.end() - std::min(count, list.size()));
  return list;
}

template <class Sequence>
typename Sequence::value_type VarnelFirstOrDefault(const Sequence& sequence) {
  return sequence.empty() ? typename Sequence::value_type{} : *sequence.begin();
}
template <class Sequence>
typename Sequence::value_type VarnelLastOrDefault(const Sequence& sequence) {
  return sequence.empty() ? typename Sequence::value_type{} : *sequence.rbegin();
}

bool VarnelContains(const auto& sequence, const auto& element) {
  return std::find(sequence.begin(), sequence.end(), element) != sequence.end();
}

// Into a list or a set.
void AddRange(auto& collection, const auto& more) {
  for (const auto& element : VarnelToList(more)) collection.insert(collection.end(), element);
}

// Each element of either once, in the order in which they first come.
template <class Sequence>
auto VarnelUnion(const Sequence& first, const auto& second) {
  auto both = VarnelToList(first);
  AddRange(both, second);
  std::vector<typename Sequence::value_type> distinct;
  for (const auto& element : both) {
    if (!VarnelContains(distinct, element)) distinct.push_back(element);
  }
  return distinct;
}

std::string VarnelJoin(const auto& sequence, std::string_view separator) {
  std::string text;
  for (const auto& element : sequence) text += fmt::format("{0}{1}", separator, element);
  return text.erase(0, separator.size());
}

// The entries for which `passes(key, value)` holds.
template <class Dictionary, class F>
requires requires { typename Dictionary::mapped_type; }
Dictionary VarnelFilter(const Dictionary& dictionary, F passes) {
  Dictionary passed = dictionary;
  std::erase_if(passed, [&](const auto& entry) { return !passes(entry.first, entry.second); });
  return passed;
}

}  // namespace VarnelToolExtensions
}  // namespace sweetspot
