#pragma once

#include <optional>
#include <string_view>

namespace sweetspot {

enum class Ease {
  Linear,
  SineInOut,
  QuadIn,
  QuadOut,
  QuadInOut,
  CircIn,
  CircOut,
  BackIn,
  BackOut,
  BounceOut,
  ElasticOut,
};

// Where a motion stands at `progress`, which is clamped to 0..1.
float Eased(Ease ease, float progress);
// The ease of that name as content files spell it: "BackOut".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace sweetspot
