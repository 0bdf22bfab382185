#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sweetspot {

struct TemplateData;

// The first thing that the game needs of a template in that folder ("Role/rookie") and would not
// find in it.
std::optional<std::string> FirstUnmetNeed(std::string_view path, const TemplateData& data);

}  // namespace sweetspot
