/*
 * Reads one argument from a list of std::any and converts it to the type that the caller names at
 * run time. GetAs returns an entry of the right type as it is; otherwise ValueOf turns it into a
 * variant of the known kinds, and Converted picks the target type and lets To do the work. A
 * conversion that fails yields an empty std::any, so callers must check for a value before they
 * cast.
 */
#include "framework/util/varnel_extensions.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "framework/log.h"
#include "platform/core/text.h"
#include "platform/core/type_name.h"

namespace sweetspot::VarnelExtensions {
namespace {

// An argument of a kind that converts to the others.
using Value = std::variant<std::string, bool, int, std::int64_t, float, double>;

// Tries the kinds in turn. any_cast matches the exact type only, so an entry of a type outside the
// list, such as std::string_view, gives nothing.
template <class Kind, class... Kinds>
std::optional<Value> ValueOf(const std::any& entry) {
  if (const auto* value = std::any_cast<Kind>(&entry)) return Value(*value);
  if constexpr (sizeof...(Kinds) > 0) {
    return ValueOf<Kinds...>(entry);
  } else {
    return std::nullopt;
  }
}

std::optional<Value> ValueOf(const std::any& entry) {
  // A string literal is stored in a std::any as const char*, so it needs a case of its own. A null
  // pointer counts as empty text.
  if (const auto* text = std::any_cast<const char*>(&entry)) {
    return Value(std::string(*text ? *text : ""));
  }
  return ValueOf<std::string, bool, int, std::int64_t, float, double>(entry);
}

std::string TextOf(const Value& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::string>) {
          return held;
        } else {
          return fmt::format("{0}", held);
        }
      },
      value);
}

bool IsEmptyText(const std::optional<Value>& value) {
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text && text->empty();
}

// A number converts to a whole one by rounding half to even, when it is in range.
template <class Integer>
std::optional<Integer> Whole(double number) {
  // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(number);
  // The bounds are powers of two, which a double holds exactly; the largest integer may not be.
  constexpr double kBeyond = -static_cast<double>(std::numeric_limits<Integer>::min());
  // Written as a negation so that NaN, which fails both comparisons, is refused too. For int the
  // accepted range runs from -2147483648 to just below 2147483648.
  if (!(rounded >= -kBeyond && rounded < kBeyond)) return std::nullopt;
  return static_cast<Integer>(rounded);
}

// Converts as a whole: a text must be the target's own form, such as "12" for an integer, "2.5"
// for a number or "True" for a flag; numbers and flags convert among themselves.
template <class Target>
std::optional<Target> To(const Value& value) {
  return std::visit(
      [](const auto& held) -> std::optional<Target> {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Target, std::string>) {
          return TextOf(held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
          if constexpr (std::is_same_v<Target, bool>) {
            const std::string word = ToLower(Trim(held));
            if (word != "true" && word != "false") return std::nullopt;
            return word == "true";
          } else if constexpr (std::is_same_v<Target, int>) {
            return ParseInt(held);
          } else if constexpr (std::is_same_v<Target, std::int64_t>) {
            return ParseInt64(held);
          } else {
            const std::optional<double> number = ParseDouble(held);
            // A text such as "1e300" is a valid double but too large for a float, and is refused
            // before the cast.
            if (!number || std::abs(*number) > std::numeric_limits<Target>::max()) {
              return std::nullopt;
            }
            return static_cast<Target>(*number);
          }
        } else if constexpr (std::is_same_v<Target, bool>) {
          // Compares without rounding, so 0.5 gives true although it would convert to the integer
          // 0.
          return held != 0;
        } else if constexpr (std::is_same_v<Held, bool>) {
          return static_cast<Target>(held ? 1 : 0);
        } else if constexpr (std::is_integral_v<Target> && std::is_floating_point_v<Held>) {
          return Whole<Target>(held);
        } else if constexpr (std::is_integral_v<Target> && std::is_integral_v<Held>) {
          // Refuses a value that would lose digits: the 64-bit 3000000000 does not convert to int.
          if (!std::in_range<Target>(held)) return std::nullopt;
          return static_cast<Target>(held);
        } else {
          return static_cast<Target>(held);
        }
      },
      value);
}

// Bridges the run-time type to the compile-time To. The fold below tests each target, at most one
// of which matches, and the result holds exactly that type. It stays empty when the type is not
// among the targets or the conversion fails.
template <class... Targets>
std::any Converted(const Value& value, const std::type_info& type) {
  std::any converted;
  const auto convert = [&]<class Target>() {
    if (type != typeid(Target)) return;
    if (const std::optional<Target> result = To<Target>(value)) converted = *result;
  };
  (convert.template operator()<Targets>(), ...);
  return converted;
}

// An argument as the log shows it.
std::string Describe(const std::any& entry) {
  if (!entry.has_value()) return "none";
  const std::optional<Value> value = ValueOf(entry);
  // An entry of an unknown kind is shown by the name of its type.
  return value ? TextOf(*value) : TypeName(entry.type());
}

std::string Describe(std::span<const std::any> args) {
  std::string text = "[";
  for (const std::any& entry : args) {
    if (text.size() > 1) text += ", ";
    text += Describe(entry);
  }
  return text + "]";
}

}  // namespace

std::int64_t ToInt64(std::string_view text) {
  // Empty text counts as 0; other text that does not parse throws.
  if (text.empty()) return 0;
  if (const auto value = ParseInt64(text)) return *value;
  throw std::invalid_argument(fmt::format("\"{0}\" is not an integer", text));
}

std::any GetAs(std::span<const std::any> args, int offset, bool isLog, const std::type_info& type) {
  if (offset < 0 || offset >= std::ssize(args)) {
    // `isLog` governs only this message about the offset; a failed conversion is logged whatever
    // its value.
    if (isLog) Log::Error("[GetArg] {0} args - offset: {1}", Describe(args), offset);
    return {};
  }
  const std::any& entry = args[offset];
  // An entry without a value is handed back empty, with no error logged.
  if (!entry.has_value() || entry.type() == type) return entry;

  // For example, the text "12" asked for as int becomes a string value here, then an std::any that
  // holds the int 12. The double 2.5 asked for as int gives 2.
  const std::optional<Value> value = ValueOf(entry);
  std::any converted =
      value ? Converted<std::string, bool, int, std::int64_t, float, double>(*value, type)
            : std::any();
  // Empty text that does not convert is treated as a missing argument and gives an empty result
  // without an error.
  if (!converted.has_value() && !IsEmptyText(value)) {
    Log::Error("[Error get from object[],  '{0}' change to type {1}", Describe(entry),
               TypeName(type));
  }
  return converted;
}

}  // namespace sweetspot::VarnelExtensions
