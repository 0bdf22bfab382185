#pragma once

#include <algorithm>
#include <vector>

#include "platform/stream/subject.h"

namespace sweetspot {

// A list that reports its changes. Its streams tell nothing of what it held before.
template <class T>
class ObservableList {
 public:
  ObservableList() = default;
  ObservableList(ObservableList&&) noexcept = default;
  ObservableList& operator=(ObservableList&&) noexcept = default;

  const std::vector<T>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Contains(const T& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
  }

  void Add(T item) {
    items_.push_back(item);
    additions_.Next(item);
    counts_.Next(Count());
  }

  void Clear() {
    if (items_.empty()) return;
    items_.clear();
    counts_.Next(0);
  }

  // Each added item, which is then already in the list.
  const Stream<T>& Additions() const { return additions_; }
  const Stream<int>& CountChanges() const { return counts_; }

 private:
  std::vector<T> items_;
  Subject<T> additions_;
  Subject<int> counts_;
};

}  // namespace sweetspot
