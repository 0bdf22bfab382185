/*
 * Reads a package's descriptor and answers questions about its items from it. The constructor
 * checks the whole descriptor, then fills the map from item name to URL and makes one empty slot
 * per atlas. Later lookups go through that map first, so a package that failed to load simply has
 * no items. FindCutout turns a picture's pixel area into texture coordinates and has Atlas fetch
 * the texture on first use. It relies on the ranges that ReadDescriptor has enforced.
 */
#include "platform/widgets/widget_package.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <glm/vector_relational.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/engine_log.h"
#include "platform/io/json_node.h"
#include "platform/widgets/building/description.h"

namespace sweetspot {
namespace {

using Json = nlohmann::ordered_json;

Vec4 FourNumbers(const Json& json) {
  return {json.at(0).get<float>(), json.at(1).get<float>(), json.at(2).get<float>(),
          json.at(3).get<float>()};
}

}  // namespace

WidgetPackage::WidgetPackage(std::string path, PackageFileSource source)
    : path_(std::move(path)), source_(std::move(source)), descriptor_(std::make_unique<Json>()) {
  const PackageFile file = source_(path_ + "_fui", ".bytes");
  const auto* bytes = std::get_if<Bytes>(&file);
  // A missing file leaves the package empty without a log entry; only a faulty descriptor is
  // logged below.
  if (!bytes) return;
  try {
    id_ = ReadDescriptor(*bytes, *descriptor_);
    const std::string prefix = std::string(kUrlScheme) + id_;
    for (const char* kind : {"components", "pictures"}) {
      for (const auto& [name, item] : descriptor_->at(kind).items()) {
        urls_[name] = prefix + item.value("id", name);
      }
    }
    atlases_.resize(descriptor_->at("atlases").size());
    // Set last, so that an exception in any step above leaves the package marked unreadable.
    readable_ = true;
  } catch (const std::exception& error) {
    EngineLog::Error(fmt::format("The UI package {} is unreadable: {}", path_, error.what()));
    urls_.clear();
    atlases_.clear();
  }
}

// Defined here because the header only declares the JSON type, and the unique_ptr needs the full
// type to delete it.
WidgetPackage::~WidgetPackage() = default;

void WidgetPackage::CheckDescriptor(ByteView bytes) {
  Json descriptor;
  ReadDescriptor(bytes, descriptor);
}

// Nothing of a descriptor with a fault is taken.
std::string WidgetPackage::ReadDescriptor(ByteView bytes, Json& descriptor) {
  const JsonNode root = JsonNode::Parse(AsText(bytes), "", RaiseScreenFault);
  const auto id = root["id"].As<std::string>();
  for (const char* shared : {"colors", "styles"}) {
    if (const auto table = root.Find(shared)) table->Members();
  }
  for (const auto& [name, component] : root["components"].Members()) component.Get("id", name);
  std::vector<Vec2> pages;
  for (const JsonNode& atlas : root["atlases"].Items()) {
    const Vec2 page = atlas.As<Vec2>();
    // Comparing with the floor refuses fractions: a page of 512 x 256.5 fails.
    if (page.x < 1 || page.y < 1 || page != glm::floor(page)) {
      atlas.Fail("an atlas page is a whole number of pixels wide and high, and at least 1");
    }
    pages.push_back(page);
  }
  // FindCutout reads the pictures as they are.
  for (const auto& [name, picture] : root["pictures"].Members()) {
    picture.Get("id", name);
    const JsonNode atlas = picture["atlas"];
    const int index = atlas.As<int>();
    // The comparison is made without turning the signed index into an unsigned one. With two
    // pages, 0 and 1 pass and 2 fails.
    if (index < 0 || std::cmp_greater_equal(index, pages.size())) {
      atlas.Fail("there is no such atlas");
    }
    const JsonNode area = picture["area"];
    const Vec4 cut = area.As<Vec4>();
    const Vec2 page = pages[index];
    // The area is x, y, width and height in pixels, and may touch the far edge. On a page 512
    // wide, x 492 with width 20 ends at 512 and passes, but x 500 ends at 520 and fails.
    if (glm::any(glm::lessThan(cut, Vec4(0))) || cut.x + cut.z > page.x || cut.y + cut.w > page.y) {
      area.Fail(
          fmt::format("it does not lie within its atlas page of {} x {} pixels", page.x, page.y));
    }
    // FindCutout divides by the scale, so zero must not get through.
    if (const JsonNode scale = picture["scale"]; scale.As<float>() <= 0) {
      scale.Fail("expected a number above 0");
    }
    if (const JsonNode slice = picture["slice"];
        glm::any(glm::lessThan(slice.As<Vec4>(), Vec4(0)))) {
      slice.Fail("a border must not be negative");
    }
  }
  // What the rest holds is for the builder to read, and it finds the faults there.
  for (const char* table : {"colors", "styles", "components"}) {
    if (const auto entries = root.Find(table)) entries->Raw();
  }
  // This must follow all the reads above: a new key has to be read before this point, or
  // descriptors that use it are refused.
  root.RefuseUnreadKeys();
  descriptor = root.Raw();
  return id;
}

std::string WidgetPackage::AtlasName(std::size_t atlas) const {
  return fmt::format("{}_atlas{}", path_, atlas);
}

std::vector<std::string> WidgetPackage::Files() const {
  std::vector<std::string> files;
  for (std::size_t i = 0; i < atlases_.size(); ++i) files.push_back(AtlasName(i) + ".png");
  return files;
}

std::string WidgetPackage::ItemUrl(std::string_view item) const {
  const auto found = urls_.find(item);
  return found == urls_.end() ? "" : found->second;
}

std::optional<std::string> WidgetPackage::ItemName(std::string_view url) const {
  // The map is ordered by name, so finding a URL takes a walk through all the items.
  const auto found = std::ranges::find(urls_, url, &decltype(urls_)::value_type::second);
  return found == urls_.end() ? std::nullopt : std::optional(found->first);
}

bool WidgetPackage::Has(const char* kind, const std::string& item) const {
  // The map is asked first: in an unreadable package it is empty, and the descriptor may lack the
  // table that at() would then throw for.
  return urls_.contains(item) && descriptor_->at(kind).contains(item);
}

std::optional<Cutout> WidgetPackage::FindCutout(const std::string& item) {
  if (!HasPicture(item)) return std::nullopt;
  const Json& picture = descriptor_->at("pictures").at(item);
  const auto atlas = picture.at("atlas").get<std::size_t>();
  const Json& atlasSize = descriptor_->at("atlases").at(atlas);
  const Vec2 pixels(atlasSize.at(0).get<float>(), atlasSize.at(1).get<float>());
  const Vec4 area = FourNumbers(picture.at("area"));
  const Vec2 corner(area.x, area.y);
  const Vec2 size(area.z, area.w);
  // On a page of 512 x 256, the area 128, 64, 64, 32 at scale 2 gives uv from (0.25, 0.25) to
  // (0.375, 0.375) and a size of 32 x 16. The slice is passed on unscaled.
  return Cutout{.texture = Atlas(atlas),
                .uv = {corner / pixels, (corner + size) / pixels},
                .size = size / picture.at("scale").get<float>(),
                .slice = FourNumbers(picture.at("slice"))};
}

std::shared_ptr<const Texture> WidgetPackage::Atlas(std::size_t index) {
  // A reference to the slot, so that the assignment below fills the cache. After a failure the
  // slot stays empty and the next call asks the source again.
  std::shared_ptr<const Texture>& atlas = atlases_.at(index);
  if (atlas) return atlas;
  const PackageFile file = source_(AtlasName(index), ".png");
  if (const auto* texture = std::get_if<std::shared_ptr<const Texture>>(&file)) atlas = *texture;
  if (!atlas) throw std::runtime_error("The UI atlas " + AtlasName(index) + " is missing");
  return atlas;
}

}  // namespace sweetspot
