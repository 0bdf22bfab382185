#pragma once

#include <functional>
#include <string_view>

namespace sweetspot {

// The value of arithmetic such as "2 * sin(30 * i) + row % 2", in which `variable` gives the
// names their values. Throws std::invalid_argument for a text that is no formula or has no value.
double EvaluateFormula(std::string_view formula,
                       const std::function<double(std::string_view name)>& variable);

}  // namespace sweetspot
