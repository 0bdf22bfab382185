#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/assets/asset.h"
#include "platform/scene/drawing/texture.h"

namespace sweetspot {

enum class Blend { Opaque, Alpha, Additive };

// How a material is drawn.
struct MaterialStyle {
  std::string shader = "Standard";
  bool lit = true;
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  bool fog = true;
  // Without the test it shows through whatever stands before it.
  bool depthTest = true;
  // Among blended surfaces a higher order is drawn later, whatever the distance.
  int order = 0;
};

// A surface shows vertex colour x main texture x tint x its drawable's colour, plus the hint
// colour. A copy is a material of its own.
class Material final : public Asset {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kTintColor = "_TintColor";
  static constexpr std::string_view kHintColor = "_HintColor";

  Color ColorOr(std::string_view property, const Color& fallback) const;
  void SetColor(std::string_view property, const Color& color);
  float FloatOr(std::string_view property, float fallback) const;
  void SetFloat(std::string_view property, float value);
  // Null when it has none.
  std::shared_ptr<Texture> TextureOf(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  // Added to the texture coordinates.
  Vec2 TextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, const Vec2& offset);

  MaterialStyle style;

 private:
  template <class T>
  using Properties = std::map<std::string, T, std::less<>>;

  Properties<Color> colors_;
  Properties<float> floats_;
  Properties<std::shared_ptr<Texture>> textures_;
  Properties<Vec2> offsets_;
};

}  // namespace sweetspot
