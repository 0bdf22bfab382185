/*
 * Evaluates a formula while parsing it, without building a tree. `Sum` calls `Product`, which
 * calls `Factor`, so each level binds more tightly than the one above; brackets lead back to
 * `Sum`. They all eat from the front of `rest_`, and any fault leaves as an exception that quotes
 * the whole text.
 */
#include "packer/models/formula.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include "platform/core/text.h"

namespace sweetspot {
namespace {

// Scatters whole numbers over 0 to 1, the same way on every machine.
double Noise(double seed) {
  // The 1 keeps seed 0 from giving 0, which the mixing below would leave at 0. Seeds are rounded,
  // so 1.2 and 1.4 give the same noise.
  auto bits = static_cast<std::uint32_t>(std::llround(seed) + 1);
  for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15)) * 2654435761u;
  // Dividing by 2 to the power of 32 keeps the result below 1.
  return bits / 4294967296.0;
}

constexpr std::pair<std::string_view, double (*)(double)> kFunctions[] = {
    {"sin", [](double degrees) { return std::sin(glm::radians(degrees)); }},
    {"cos", [](double degrees) { return std::cos(glm::radians(degrees)); }},
    {"abs", [](double value) { return std::abs(value); }},
    {"floor", [](double value) { return std::floor(value); }},
    {"noise", Noise},
};

class Parser {
 public:
  Parser(std::string_view text, const std::function<double(std::string_view)>& variable)
      : text_(text), rest_(text), variable_(variable) {}

  double Whole() {
    const double value = Sum();
    // Text left over means two values side by side, as in "2 3".
    if (!Trim(rest_).empty()) Fail("an operator is missing");
    // Dividing a double by zero does not throw but gives infinity or NaN, so the result is tested
    // instead.
    if (!std::isfinite(value)) Fail("a division by zero");
    return value;
  }

 private:
  // Works from left to right: "7 - 2 - 1" is 5, then 4.
  double Sum() {
    double value = Product();
    while (const char sign = Take("+-")) value += sign == '+' ? Product() : -Product();
    return value;
  }

  double Product() {
    double value = Factor();
    while (const char operation = Take("*/%")) {
      const double right = Factor();
      if (operation == '*') value *= right;
      if (operation == '/') value /= right;
      // The result takes the sign of the left side: "-1 % 3" is -1.
      if (operation == '%') value = std::fmod(value, right);
    }
    return value;
  }

  double Factor() {
    // Recursion lets a sign stand before any factor, as in "2 * -3" or "--2".
    if (Take("-")) return -Factor();
    if (Take("(")) return Bracketed();
    const std::string_view word = Word();
    if (const auto number = ParseDouble(word)) return *number;
    // A word that is no number is a function if a bracket follows, else a variable. `Take` eats
    // the bracket, as `Bracketed` expects.
    if (!Take("(")) return variable_(word);
    for (const auto& [name, function] : kFunctions) {
      if (name == word) return function(Bracketed());
    }
    Fail("an unknown function");
  }

  double Bracketed() {
    const double value = Sum();
    if (!Take(")")) Fail("a bracket is left open");
    return value;
  }

  // Relies on the `Take` calls in `Factor` having trimmed leading spaces. The dot admits numbers
  // such as "1.5".
  std::string_view Word() {
    std::size_t length = 0;
    while (length < rest_.size() &&
           (std::isalnum(static_cast<unsigned char>(rest_[length])) || rest_[length] == '.')) {
      ++length;
    }
    if (length == 0) Fail("a value is missing");
    return std::exchange(rest_, rest_.substr(length)).substr(0, length);
  }

  // The next character if it is one of these, else 0.
  char Take(std::string_view characters) {
    // Spaces are dropped even when nothing is taken.
    rest_ = Trim(rest_);
    if (rest_.empty() || characters.find(rest_[0]) == std::string_view::npos) return 0;
    return std::exchange(rest_, rest_.substr(1))[0];
  }

  [[noreturn]] void Fail(std::string_view fault) const {
    throw std::invalid_argument(fmt::format("{} in \"{}\"", fault, text_));
  }

  std::string_view text_;
  std::string_view rest_;
  // A reference is enough, as the parser lives only during the call to `EvaluateFormula`.
  const std::function<double(std::string_view)>& variable_;
};

}  // namespace

double EvaluateFormula(std::string_view formula,
                       const std::function<double(std::string_view name)>& variable) {
  return Parser(formula, variable).Whole();
}

}  // namespace sweetspot
