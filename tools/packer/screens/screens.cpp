/*
 * Turns the screen folders under ui/ into JSON descriptors with their atlas sheets, and puts the
 * fonts into the package. A ScreenCompiler gathers the components and then the pictures into
 * descriptor_, while files_ and ids_ refuse duplicates across both kinds. The finished descriptor
 * is then loaded through the widget toolkit, and a fault found there is traced back to its file
 * through files_.
 */
#include "packer/screens/screens.h"

#include <map>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "packer/content_fault.h"
#include "packer/json_file.h"
#include "packer/screens/atlas.h"
#include "packer/svg.h"
#include "platform/core/runtime.h"
#include "platform/core/text.h"
#include "platform/device/image_codec.h"
#include "platform/io/files.h"
#include "platform/scene/assets/package_layout.h"
#include "platform/scene/drawing/texture.h"
#include "platform/widgets/building/description.h"
#include "platform/widgets/font.h"
#include "platform/widgets/widget_factory.h"
#include "ui/bindings/binders.h"

namespace sweetspot {
namespace {

using Json = nlohmann::ordered_json;

// Pixels for each unit of an SVG when the manifest's art gives the picture no scale.
constexpr float kUsualScale = 2;

class ScreenCompiler {
 public:
  ScreenCompiler(const ContentFolder& content, const std::string& name)
      : content_(content),
        folder_("ui/" + name),
        manifest_(ParseJson(content.Read(folder_ + "/package.json"))) {}

  CompiledScreens Compile() {
    descriptor_["id"] = manifest_["id"].As<std::string>();
    for (const char* table : {"colors", "styles"}) {
      if (const auto entries = manifest_.Find(table)) descriptor_[table] = entries->Raw();
    }
    AddComponents();
    std::vector<Bitmap> atlases = AddPictures();
    // Comes after AddPictures, which reads the art entries; before it they would still count as
    // unread.
    manifest_.RefuseUnreadKeys();
    std::string descriptor = descriptor_.dump();
    TryComponents(descriptor);
    return {std::move(descriptor), std::move(atlases)};
  }

 private:
  // The name of the item in that file.
  std::string Claim(const std::string& path) {
    // Folders inside the screen's folder do not count: icons/star.svg and star.json both claim the
    // name star, so the second is refused.
    const std::string stem = NameWithin(folder_, path);
    const auto [item, isNew] = files_.emplace(stem.substr(stem.rfind('/') + 1), path);
    if (!isNew) throw ContentFault(path, "", "it has the same name as " + item->second);
    return item->first;
  }

  // A component's id may differ from its name, while a picture's id is its name, so ids need a
  // check of their own.
  void ClaimId(const std::string& id, const std::string& path) {
    if (!ids_.insert(id).second) throw ContentFault(path, "", "another item has the id " + id);
  }

  void AddComponents() {
    // An ordered_json keeps its members in a vector, so this reference holds only while no other
    // key is added to descriptor_.
    Json& components = descriptor_["components"] = Json::object();
    for (const std::string& path : content_.List(folder_, ".json")) {
      if (path == manifest_.Name()) continue;
      const std::string name = Claim(path);
      const JsonNode component = ParseJson(content_.Read(path));
      ClaimId(component.Get("id", name), path);
      components[name] = component.Raw();
    }
  }

  std::vector<Bitmap> AddPictures() {
    Json pictures = Json::object();
    std::vector<Bitmap> bitmaps;
    for (const std::string& path : content_.List(folder_, ".svg")) {
      const std::string name = Claim(path);
      ClaimId(name, path);
      bitmaps.push_back(DrawPicture(name, pictures[name]));
    }

    Atlas atlas = Atlas::Of(bitmaps);
    // An ordered_json keeps the order of insertion, so entry i belongs to bitmap i. A type that
    // sorts its keys could mix up the places.
    for (std::size_t i = 0; Json & picture : pictures) {
      const auto [sheet, x, y] = atlas.places[i];
      picture["atlas"] = sheet;
      picture["area"] = {x, y, bitmaps[i].width, bitmaps[i].height};
      ++i;
    }
    descriptor_["pictures"] = std::move(pictures);
    Json& sizes = descriptor_["atlases"] = Json::array();
    for (const Bitmap& sheet : atlas.sheets) sizes.push_back({sheet.width, sheet.height});
    // A plain return would copy the sheets, since they are a member of a local and not a local
    // themselves.
    return std::move(atlas.sheets);
  }

  Bitmap DrawPicture(const std::string& name, Json& entry) const {
    const auto art = manifest_.Find("art");
    const auto options = art ? art->Find(name) : std::nullopt;
    const float scale = options ? options->Get("scale", kUsualScale) : kUsualScale;
    // The usual scale is above 0, so a scale that fails here came from the art, and options is
    // set.
    if (scale <= 0) (*options)["scale"].Fail("expected a number above 0");

    const std::string& path = files_.at(name);
    Bitmap bitmap = RasterizeSvg(content_.Read(path), scale);
    // RasterizeSvg allows larger pictures, but Atlas::Of would find no sheet for one. At scale 2
    // the limit of 2044 pixels is reached at 1022 units.
    if (std::max(bitmap.width, bitmap.height) > Atlas::kLargestPicture) {
      throw ContentFault(path, "", "it is too large for an atlas; give it a lower scale");
    }

    Vec4 slice(0);
    if (const auto borders = options ? options->Find("slice") : std::nullopt) {
      slice = borders->IsNumber() ? Vec4(borders->As<float>()) : borders->As<Vec4>();
      // Borders are in units of the SVG and the bitmap is in pixels: a slice of 12 at scale 2
      // takes up 48 pixels of the width and 48 of the height.
      if ((slice.x + slice.z) * scale > bitmap.width ||
          (slice.y + slice.w) * scale > bitmap.height) {
        borders->Fail("the borders are wider than the picture");
      }
    }
    // Replaces the whole entry, so AddPictures has to add atlas and area afterwards.
    entry = {{"scale", scale}, {"slice", {slice.x, slice.y, slice.z, slice.w}}};
    return bitmap;
  }

  // The toolkit is the one reader of components, so it is what finds their faults, and it makes
  // them as the game will, which finds a package that does not fit the game's classes.
  void TryComponents(const std::string& descriptor) const {
    const Runtime runtime;
    try {
      WidgetPackage::CheckDescriptor(ToBytes(descriptor));
      WidgetPackage& package = WidgetFactory::Inst().AddPackage(
          folder_, [&](const std::string&, const std::string& extension) {
            // The descriptor comes from memory and an empty texture takes the place of each sheet,
            // so the trial needs nothing from the package.
            if (extension == ".bytes") return PackageFile(ToBytes(descriptor));
            return PackageFile(std::make_shared<const Texture>(TextureData{}));
          });
      TryAsTheGameMakesIt(package);
    } catch (const ScreenFault& fault) {
      // A fault that names no component is reported against the manifest.
      throw ContentFault(fault.component.empty() ? manifest_.Name() : files_.at(fault.component),
                         fault.place, fault.problem);
    }
  }

  const ContentFolder& content_;
  // Stays above manifest_: members are initialized in the order of their declaration, and reading
  // the manifest needs the folder.
  std::string folder_;
  JsonNode manifest_;
  Json descriptor_;
  // The file of each item, by its name.
  std::map<std::string, std::string> files_;
  std::set<std::string> ids_;
};

}  // namespace

CompiledScreens CompileScreens(const ContentFolder& content, const std::string& name) {
  return ScreenCompiler(content, name).Compile();
}

void PackScreens(const ContentFolder& content, Package& package) {
  for (const std::string& manifest : content.List("ui", "/package.json")) {
    const std::string name = Split(manifest, '/').at(1);
    const CompiledScreens screens = CompileScreens(content, name);
    package.Add(fmt::format("FUI/{}_fui.bytes", name), AsBytes(screens.descriptor));
    // The number in the file name is the index that a picture's atlas entry holds, so the sheets
    // must keep their order.
    for (int i = 0; const Bitmap& atlas : screens.atlases) {
      package.Add(
          fmt::format("FUI/{}_atlas{}.png", name, i++),
          TextureData{.width = atlas.width, .height = atlas.height, .image = EncodePng(atlas)});
    }
  }
}

void PackFonts(const ContentFolder& content, Package& package) {
  for (const auto& [name, source] : ParseJson(content.Read("fonts.json")).Members()) {
    const auto file = source.As<std::string>();
    if (!Files::Exists(file)) source.Fail(file + " is missing; packages.txt names its package");
    Bytes font = Files::Read(file);
    // The game would refuse it at its start.
    try {
      Font::CheckFile(font);
    } catch (const std::runtime_error& fault) {
      // Puts the fault at the entry of fonts.json, which the error of CheckFile does not know.
      source.Fail(fmt::format("{}: {}", file, fault.what()));
    }
    package.AddFile(fmt::format("{}/{}", PackageLayout::kFontsFolder, name), std::move(font));
  }
}

}  // namespace sweetspot
