#include "framework/util/varnel_extensions.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/log.h"
#include "platform/core/text.h"
#include "platform/core/type_name.h"

namespace sweetspot::VarnelExtensions {
namespace {

template <class Integer>
Integer Required(std::optional<Integer> parsed, std::string_view text) {
  if (text.empty()) return 0;
  if (!parsed) throw std::invalid_argument(fmt::format("\"{0}\" is not an integer", text));
  return *parsed;
}

template <class... Types>
std::optional<std::string> TextOf(const std::any& value) {
  std::optional<std::string> text;
  ((value.type() == typeid(Types) && (text = fmt::format("{0}", std::any_cast<Types>(value)))),
   ...);
  return text;
}

std::optional<double> NumberOf(const std::string& text) {
  const std::string word = ToLower(Trim(text));
  if (word == "true" || word == "false") return word == "true";
  return ParseDouble(text);
}

std::any Converted(const std::string& text, const std::type_info& type) {
  if (type == typeid(std::string)) return text;
  if (type == typeid(std::int64_t) && ParseInt64(text)) return *ParseInt64(text);
  const std::optional<double> number = NumberOf(text);
  if (!number) return {};
  if (type == typeid(bool)) return *number != 0;
  if (type == typeid(float)) return static_cast<float>(*number);
  if (type == typeid(double)) return *number;
  const std::string whole = fmt::format("{0:.0f}", *number);
  if (type == typeid(int) && ParseInt(whole)) return *ParseInt(whole);
  if (type == typeid(std::int64_t) && ParseInt64(whole)) return *ParseInt64(whole);
  return {};
}

}  // namespace

int ToInt32(std::string_view text) { return Required(ParseInt(text), text); }

std::int64_t ToInt64(std::string_view text) { return Required(ParseInt64(text), text); }

std::any GetAs(std::span<const std::any> args, int offset, bool isLog, const std::type_info& type) {
  if (offset < 0 || offset >= std::ssize(args)) {
    if (isLog) Log::Error("[GetArg] {0} args - offset: {1}", args.size(), offset);
    return {};
  }
  const std::any& entry = args[offset];
  if (!entry.has_value() || entry.type() == type) return entry;

  const auto text = TextOf<std::string, const char*, bool, int, std::int64_t, float, double>(entry);
  const std::any value = text ? Converted(*text, type) : std::any();
  if (!value.has_value() && text != "") {
    Log::Error("[Error get from object[],  '{0}' change to type {1}",
               text.value_or(TypeName(entry.type())), TypeName(type));
  }
  return value;
}

}  // namespace sweetspot::VarnelExtensions
