#include "platform/core/ease.h"

#include <iterator>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace sweetspot {
namespace {

struct Curve {
  std::string_view name;
  float (*at)(const float&);
};

// In the order of the enumeration.
constexpr Curve kCurves[] = {
    {"Linear", glm::linearInterpolation<float>},   {"SineInOut", glm::sineEaseInOut<float>},
    {"QuadIn", glm::quadraticEaseIn<float>},       {"QuadOut", glm::quadraticEaseOut<float>},
    {"QuadInOut", glm::quadraticEaseInOut<float>}, {"CircIn", glm::circularEaseIn<float>},
    {"CircOut", glm::circularEaseOut<float>},      {"BackIn", glm::backEaseIn<float>},
    {"BackOut", glm::backEaseOut<float>},          {"BounceOut", glm::bounceEaseOut<float>},
    {"ElasticOut", glm::elasticEaseOut<float>},
};

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  return kCurves[static_cast<int>(ease)].at(progress);
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kCurves); ++i) {
    if (kCurves[i].name == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace sweetspot
