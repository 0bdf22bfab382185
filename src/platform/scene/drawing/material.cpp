/*
 * Keeps a material's properties in separate maps by kind, so one name can carry a colour and a
 * number at once. Reads share one lookup, which returns a copy and leaves the maps unchanged;
 * writes insert the property or replace its value.
 */
#include "platform/scene/drawing/material.h"

namespace sweetspot {
namespace {

template <class Map>
typename Map::mapped_type ValueOr(const Map& values, std::string_view property,
                                  const typename Map::mapped_type& fallback) {
  // The maps compare with std::less<>, so the string_view is looked up without building a
  // std::string, which only the setters need for their keys.
  const auto found = values.find(property);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

Color Material::ColorOr(std::string_view property, const Color& fallback) const {
  return ValueOr(colors_, property, fallback);
}

void Material::SetColor(std::string_view property, const Color& color) {
  colors_[std::string(property)] = color;
}

float Material::FloatOr(std::string_view property, float fallback) const {
  return ValueOr(floats_, property, fallback);
}

void Material::SetFloat(std::string_view property, float value) {
  floats_[std::string(property)] = value;
}

std::shared_ptr<Texture> Material::TextureOf(std::string_view property) const {
  return ValueOr(textures_, property, nullptr);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  textures_[std::string(property)] = std::move(texture);
}

Vec2 Material::TextureOffset(std::string_view property) const {
  return ValueOr(offsets_, property, Vec2(0));
}

void Material::SetTextureOffset(std::string_view property, const Vec2& offset) {
  offsets_[std::string(property)] = offset;
}

}  // namespace sweetspot
