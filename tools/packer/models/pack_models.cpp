/*
 * Reads the JSON and SVG files under models/ and adds the templates, materials and textures made
 * from them to the package. The paints come first, since each template is read against the
 * finished PaintBox. The part files are parsed next and stay in one map, so that templates can
 * share them. A key that was not read counts as a fault, so a file is checked only when its
 * readers are done: a template right after it is read, the parts after the last template.
 */
#include "packer/models/pack_models.h"

#include "packer/content_fault.h"
#include "packer/content_folder.h"
#include "packer/models/paint_box.h"
#include "packer/models/requirements.h"
#include "packer/models/template_reader.h"
#include "packer/package.h"
#include "packer/svg.h"
#include "platform/device/image_codec.h"
#include "platform/scene/assets/template_data.h"

namespace sweetspot {
namespace {

constexpr char kPaints[] = "models/paints.json";
constexpr char kParts[] = "models/parts";

// The load path is the key: a second material with the same texture gets a reference to the bundle
// already added, and the SVG is not rasterized again.
AssetRef PackTexture(const std::string& name, const ContentFolder& content, Package& package) {
  const std::string loadPath = "Shared/" + name + ".png";
  if (package.Has(loadPath)) return Package::RefTo(loadPath);
  const Bitmap picture = RasterizeSvg(content.Read("models/textures/" + name + ".svg"));
  return package.Add(loadPath,
                     TextureData{picture.width, picture.height, false, EncodePng(picture)});
}

// A key that is absent keeps its default, because the current value of the style is passed as the
// fallback.
MaterialData ReadMaterial(const JsonNode& given, const ContentFolder& content, Package& package) {
  MaterialData material;
  MaterialStyle& style = material.style;
  style.lit = given.Get("lit", style.lit);
  style.twoSided = given.Get("twoSided", style.twoSided);
  style.fog = given.Get("fog", style.fog);
  style.depthTest = given.Get("depthTest", style.depthTest);
  style.order = given.Get("order", style.order);
  if (const auto blend = given.Find("blend")) {
    style.blend = blend->AsOneOf<Blend>({{"alpha", Blend::Alpha}, {"additive", Blend::Additive}});
  }
  if (const auto texture = given.Find("texture")) {
    material.textures[std::string(Material::kMainTexture)] =
        PackTexture(texture->As<std::string>(), content, package);
  }
  return material;
}

PaintBox PackPaints(const ContentFolder& content, Package& package) {
  const JsonNode file = ParseJson(content.Read(kPaints));
  PaintBox paints;
  for (const auto& [name, color] : file.Members("colors")) paints.AddColor(name, color.AsColor());
  for (const auto& [name, given] : file.Members("materials")) {
    const MaterialData material = ReadMaterial(given, content, package);
    paints.AddMaterial(name, {.asset = package.Add("Shared/" + name + ".mat", material),
                              .lit = material.style.lit,
                              .textured = !material.textures.empty()});
  }
  // These go into the package under their own path but not into the paint box, so being listed
  // here does not make a material known to MaterialOf.
  for (const auto& [path, given] : file.Members("builtIn")) {
    package.AddBuiltIn(path, ReadMaterial(given, content, package));
  }
  file.RefuseUnreadKeys();
  return paints;
}

}  // namespace

void PackModels(const ContentFolder& content, Package& package) {
  const PaintBox paints = PackPaints(content, package);
  PartFiles parts;
  for (const std::string& path : content.List(kParts, ".json")) {
    parts.emplace(NameWithin(kParts, path), ParseJson(content.Read(path)));
  }

  for (const std::string& path : content.List("models", ".json")) {
    // The paints and the parts are JSON below models/ too, but no templates.
    if (path == kPaints || path.starts_with(kParts)) continue;
    const std::string name = NameWithin("models", path);
    const JsonNode file = ParseJson(content.Read(path));
    // "Role/rookie" gives the template name "rookie". Without a slash rfind returns npos, and npos
    // + 1 wraps to 0, which keeps the whole name.
    const TemplateData data =
        ReadTemplate(Source::Of(file, parts), name.substr(name.rfind('/') + 1), paints);
    // A misspelt key is reported before an unmet need, which it may have caused.
    file.RefuseUnreadKeys();
    if (const auto need = FirstUnmetNeed(name, data)) throw ContentFault(path, "", *need);
    package.Add(name + ".prefab", data);
  }
  for (const auto& [name, part] : parts) part.RefuseUnreadKeys();
}

}  // namespace sweetspot
