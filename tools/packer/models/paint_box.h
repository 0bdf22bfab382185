#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/models/source.h"
#include "platform/scene/assets/asset.h"

namespace sweetspot {

// The colours and materials that all models share, by name.
class PaintBox {
 public:
  // The material of whatever names none.
  static constexpr const char* kPlainMaterial = "plain";

  struct Material {
    AssetRef asset;
    bool lit = true;
    bool textured = false;
  };

  void AddColor(const std::string& name, const Color& color) { colors_[name] = color; }
  void AddMaterial(const std::string& name, const Material& material) {
    materials_[name] = material;
  }

  // A colour of the palette, or "#rrggbb". Any other name is a fault of `user`.
  Color Named(const std::string& name, const Source& user) const;
  // From a name or "#rrggbb", then any of "*0.8" (darker), "+0.3" (whiter) and "@0.5" (alpha).
  Color ColorOf(const Source& text) const;
  // The member "color" of the object; white when it has none.
  Color TintOf(const Source& object) const;
  std::vector<Color> ColorsOf(const Source& list) const;
  // The material that the member "material" of the object names, or else the fallback.
  const Material& MaterialOf(const Source& object, const Material* fallback = nullptr) const;

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, Material> materials_;
};

}  // namespace sweetspot
