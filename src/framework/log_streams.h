#pragma once

#include <string>
#include <type_traits>

#include "framework/log.h"
#include "platform/core/type_name.h"
#include "platform/stream/stream.h"

// Steps for Stream::Pipe that write a stream's values to the log at the info level.
namespace sweetspot::LogW {

// A value as a trace shows it: numbers, texts and vectors as they are, anything else by its type.
template <class T>
std::string ValueText(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>) {
    return fmt::format("{0}", value);
  } else if constexpr (requires { value.x + value.y + value.z; }) {
    return fmt::format("({0}, {1}, {2})", value.x, value.y, value.z);
  } else {
    return std::is_same_v<T, Unit> ? "()" : TypeName(typeid(T));
  }
}

Untyped::Source LogValues(Untyped::Source in, std::string name, bool asTrace,
                          std::string (*text)(Untyped::Value));

struct LogStep {
  template <class T>
  Stream<T> operator()(const Stream<T>& in) const {
    return Stream<T>(LogValues(in.Source(), name, asTrace, [](Untyped::Value value) {
      return ValueText(*static_cast<const T*>(value));
    }));
  }

  std::string name;
  bool asTrace;
};

// Writes each value through `format`, which has one place, and passes it on.
inline LogStep Logged(std::string format) { return {std::move(format), false}; }

// Writes each value and the completion under `name`, and passes them on.
inline LogStep Traced(std::string name) { return {std::move(name), true}; }

// Ends a pipeline whose values matter only for their side effects: traces it and subscribes.
inline auto SubscribeToLog(std::string name) {
  return [trace = Traced(std::move(name))](const auto& in) { return trace(in).Subscribe(); };
}

}  // namespace sweetspot::LogW
