#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace sweetspot {

using MsgId = std::string_view;

// One argument of a message: the address and type of a value that the sender keeps alive.
class MsgArg {
 public:
  template <class T>
  MsgArg(const T& value) : type_(&typeid(T)), value_(&value) {}
  MsgArg(const char* text) : MsgArg(std::string_view(text)) {}
  MsgArg(const std::string& text) : MsgArg(std::string_view(text)) {}
  MsgArg(std::string_view text)
      : type_(&typeid(std::string_view)), value_(text.data()), length_(text.size()) {}

  // The argument as a handler's parameter. Beside the exact type, a number may widen, any text
  // suits any text type, a pointer may gain const and nullptr suits whatever can be null. Anything
  // else throws, naming the message.
  template <class T>
  decltype(auto) As(MsgId id) const {
    if constexpr (std::is_same_v<T, MsgArg>) {
      return *this;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      if (!Is<std::string_view>()) ThrowWrongType(id, typeid(T));
      return T(static_cast<const char*>(value_), length_);
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, std::int64_t>) {
      return Widened<T>(id);
    } else if constexpr (std::is_convertible_v<std::nullptr_t, T> && !std::is_arithmetic_v<T>) {
      return Nullable<T>(id);
    } else {
      return Exactly<T>(id);
    }
  }

 private:
  template <class T>
  bool Is() const {
    return *type_ == typeid(T);
  }

  template <class T>
  const T& Exactly(MsgId id) const {
    if (!Is<T>()) ThrowWrongType(id, typeid(T));
    return *static_cast<const T*>(value_);
  }

  template <class T>
  T Widened(MsgId id) const {
    if (Is<T>()) return Exactly<T>(id);
    if (Is<int>()) return static_cast<T>(Exactly<int>(id));
    if (Is<std::int64_t>()) return static_cast<T>(Exactly<std::int64_t>(id));
    if (std::is_same_v<T, double> && Is<float>()) return static_cast<T>(Exactly<float>(id));
    ThrowWrongType(id, typeid(T));
  }

  template <class T>
  T Nullable(MsgId id) const {
    if (Is<std::nullptr_t>()) return nullptr;
    if constexpr (std::is_pointer_v<T>) {
      using Mutable = std::remove_const_t<std::remove_pointer_t<T>>*;
      if (Is<Mutable>()) return Exactly<Mutable>(id);
    }
    return Exactly<T>(id);
  }

  [[noreturn]] void ThrowWrongType(MsgId id, const std::type_info& wanted) const;

  const std::type_info* type_;
  const void* value_;
  std::size_t length_ = 0;
};

using MsgArgs = std::span<const MsgArg>;

}  // namespace sweetspot
