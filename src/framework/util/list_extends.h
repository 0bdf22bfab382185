#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/random.h"

namespace sweetspot {

// Operations on lists. Where there is no element to give, they give `T{}`.
namespace ListExtends {

template <class List>
int RandomIndex(const List& list) {
  return Random::Shared().Int(0, static_cast<int>(list.size()));
}

template <class List>
typename List::value_type RandomGet(const List& list) {
  return list.empty() ? typename List::value_type{} : list[RandomIndex(list)];
}

// Takes a random element out of the list.
template <class T>
T RandomPopGet(std::vector<T>& list) {
  if (list.empty()) return T{};
  const auto drawn = list.begin() + RandomIndex(list);
  T element = std::move(*drawn);
  list.erase(drawn);
  return element;
}

// Up to `count` elements from different places, in the order they were drawn.
template <class T>
std::vector<T> RandomGet(std::vector<T> list, int count) {
  std::vector<T> drawn;
  while (count-- > 0 && !list.empty()) drawn.push_back(RandomPopGet(list));
  return drawn;
}

template <class List, class F>
auto Map(const List& list, F convert) {
  std::vector<std::remove_cvref_t<decltype(convert(*list.begin()))>> converted;
  for (const auto& element : list) converted.push_back(convert(element));
  return converted;
}

// The index of the first element that matches, or -1.
template <class List, class F>
int FindIndex(const List& list, F matches) {
  const auto found = std::find_if(list.begin(), list.end(), matches);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The first element that matches, or null.
template <class List, class F>
auto* FindOne(List& list, F matches) {
  const auto found = std::find_if(list.begin(), list.end(), matches);
  return found == list.end() ? nullptr : &*found;
}

// Calls `action(index, element)` in order. The list may grow or shrink on the way.
template <class List, class F>
void ForEachIndex(List& list, F action) {
  for (std::size_t i = 0; i < list.size(); ++i) action(static_cast<int>(i), list[i]);
}

// Takes the last element out of a list that is not empty.
template <class T>
T Pop(std::vector<T>& list) {
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

}  // namespace ListExtends

namespace DictionaryExtends {

template <class Dictionary>
auto ToKeyArray(const Dictionary& dictionary) {
  return ListExtends::Map(dictionary, [](const auto& entry) { return entry.first; });
}

template <class Dictionary>
auto ToValueList(const Dictionary& dictionary) {
  return ListExtends::Map(dictionary, [](const auto& entry) { return entry.second; });
}

}  // namespace DictionaryExtends

namespace VarnelToolExtensions {

template <class Sequence>
auto VarnelToList(const Sequence& sequence) {
  return std::vector(sequence.begin(), sequence.end());
}

template <class Sequence, class F>
auto VarnelFilter(const Sequence& sequence, F passes) {
  std::vector<typename Sequence::value_type> passed;
  for (const auto& element : sequence) {
    if (passes(element)) passed.push_back(element);
  }
  return passed;
}

// Each shuffle has a generator of its own, seeded from the shared one so that a run repeats.
template <class List>
void Shuffle(List& list) {
  Random random = Random::Shared().Fork();
  for (int n = static_cast<int>(list.size()); n > 1; --n) {
    std::swap(list[random.Int(0, n)], list[n - 1]);
  }
}

}  // namespace VarnelToolExtensions
}  // namespace sweetspot
