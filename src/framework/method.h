#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace sweetspot {

// Which member function of which object a callback is. Two callbacks made apart are the same one
// when their ids are equal.
struct MethodId {
  template <class Owner, class Member>
  static MethodId Of(const Owner* owner, Member member) {
    static_assert(std::is_member_function_pointer_v<Member> && sizeof member <= sizeof function);
    MethodId id{.target = owner};
    std::memcpy(id.function.data(), &member, sizeof member);
    return id;
  }

  bool operator==(const MethodId&) const = default;

  const void* target = nullptr;
  std::array<std::uintptr_t, 2> function{};
};

// A member function without parameters, bound to its object: `{this, &Lottery::CheckHint}`. It is
// a plain value that allocates nothing.
class Method {
 public:
  template <class Owner, class Member>
  Method(Owner* owner, Member member)
      : id_(MethodId::Of(owner, member)), call_([](const MethodId& id) {
          Member stored;
          std::memcpy(&stored, id.function.data(), sizeof stored);
          (static_cast<Owner*>(const_cast<void*>(id.target))->*stored)();
        }) {}

  void operator()() const { call_(id_); }
  const MethodId& Id() const { return id_; }

 private:
  MethodId id_;
  void (*call_)(const MethodId&);
};

}  // namespace sweetspot
