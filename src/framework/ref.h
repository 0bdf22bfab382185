#pragma once

#include <memory>
#include <utility>

namespace sweetspot {

// A box through which a callback or a routine reports a result. Copies share the box.
template <class T>
class Ref {
 public:
  explicit Ref(T value = {}) : backing_(std::make_shared<T>(std::move(value))) {}

  const T& Value() const { return *backing_; }
  void SetValue(T value) const { *backing_ = std::move(value); }

 private:
  std::shared_ptr<T> backing_;
};

}  // namespace sweetspot
