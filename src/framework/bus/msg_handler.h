#pragma once

#include <any>
#include <functional>
#include <optional>
#include <utility>

#include "framework/bus/msg_arg.h"
#include "framework/method.h"

namespace sweetspot {

// A lambda or a bound member function that the bus can call with type-erased arguments. Its
// parameters are values or references to const.
class MsgHandler {
 public:
  MsgHandler() = default;

  // A lambda equals no other handler.
  template <class Owner, class Lambda>
  requires std::is_class_v<Lambda> MsgHandler(Owner*, Lambda lambda) {
    Bind(std::move(lambda), &Lambda::operator());
  }

  template <class Owner, class Member>
  requires std::is_member_function_pointer_v<Member> MsgHandler(Owner* owner, Member member)
      : method_(MethodId::Of(owner, member)) {
    Bind([owner, member](const auto&... args) { return (owner->*member)(args...); }, member);
  }

  explicit operator bool() const { return call_ != nullptr; }
  bool Is(const std::optional<MethodId>& method) const { return method_ && method_ == method; }
  const std::optional<MethodId>& Id() const { return method_; }
  std::size_t ParameterCount() const { return parameterCount_; }

  // There must be one argument for each parameter. A result goes to `answer`, if that is given.
  void Invoke(MsgId id, MsgArgs args, std::any* answer) const { call_(id, args.data(), answer); }

 private:
  template <class F, class Result, class Class, class... Params>
  void Bind(F function, Result (Class::*)(Params...) const) {
    Wrap<Result, Params...>(std::move(function), std::index_sequence_for<Params...>());
  }

  template <class F, class Result, class Class, class... Params>
  void Bind(F function, Result (Class::*)(Params...)) {
    Wrap<Result, Params...>(std::move(function), std::index_sequence_for<Params...>());
  }

  template <class Result, class... Params, class F, std::size_t... kIndex>
  void Wrap(F function, std::index_sequence<kIndex...>) {
    parameterCount_ = sizeof...(Params);
    call_ = [function = std::move(function)]([[maybe_unused]] MsgId id,
                                             [[maybe_unused]] const MsgArg* args,
                                             [[maybe_unused]] std::any* answer) mutable {
      if constexpr (std::is_void_v<Result>) {
        function(args[kIndex].template As<std::remove_cvref_t<Params>>(id)...);
      } else {
        auto result = function(args[kIndex].template As<std::remove_cvref_t<Params>>(id)...);
        if (answer) *answer = std::move(result);
      }
    };
  }

  std::function<void(MsgId, const MsgArg*, std::any*)> call_;
  std::size_t parameterCount_ = 0;
  std::optional<MethodId> method_;
};

}  // namespace sweetspot
