#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/bytes.h"
#include "platform/widgets/cutout.h"

namespace sweetspot {

// Hands a package its files by name and extension: for the package "FUI/Common", the descriptor
// ("FUI/Common_fui", ".bytes") at once and each atlas ("FUI/Common_atlas0", ".png") when a picture
// first needs it. The first alternative says that the file is missing.
using PackageFile = std::variant<std::monostate, Bytes, std::shared_ptr<const Texture>>;
using PackageFileSource =
    std::function<PackageFile(const std::string& name, const std::string& extension)>;

// Components and pictures, each with a name and a URL. docs/content/screens.md has the format.
class WidgetPackage {
 public:
  static constexpr std::string_view kUrlScheme = "ui://";

  // With a descriptor that is missing or unreadable, the package has no items.
  WidgetPackage(std::string path, PackageFileSource source);
  ~WidgetPackage();

  // Throws the ScreenFault, without a component, that makes a package of this descriptor
  // unreadable: text that is no JSON or is cut short, a key given twice, a key that means nothing
  // at its top or in a picture, a part that is missing or of the wrong kind, an atlas page that is
  // not a whole number of pixels, or a picture that is cut from outside its page or is not drawn
  // at a scale above 0. What the components hold is for the builder to read.
  static void CheckDescriptor(ByteView bytes);

  bool IsReadable() const { return readable_; }
  const std::string& Path() const { return path_; }
  // What the URLs of its items begin with, after the scheme. Empty when it is unreadable.
  const std::string& Id() const { return id_; }
  // The last part of its path.
  std::string Name() const { return path_.substr(path_.rfind('/') + 1); }
  // The files that it needs beside the descriptor, in order: "FUI/Common_atlas0.png".
  std::vector<std::string> Files() const;

  // Empty when it has no such item.
  std::string ItemUrl(std::string_view item) const;
  std::optional<std::string> ItemName(std::string_view url) const;
  bool HasComponent(const std::string& item) const { return Has("components", item); }
  bool HasPicture(const std::string& item) const { return Has("pictures", item); }
  // None when it has no such picture; throws when the picture's atlas is missing.
  std::optional<Cutout> FindCutout(const std::string& item);
  const nlohmann::ordered_json& Descriptor() const { return *descriptor_; }

 private:
  // Also gives the id.
  static std::string ReadDescriptor(ByteView bytes, nlohmann::ordered_json& descriptor);
  bool Has(const char* kind, const std::string& item) const;
  std::string AtlasName(std::size_t atlas) const;
  std::shared_ptr<const Texture> Atlas(std::size_t index);

  std::string path_;
  std::string id_;
  PackageFileSource source_;
  std::unique_ptr<nlohmann::ordered_json> descriptor_;
  std::map<std::string, std::string, std::less<>> urls_;
  std::vector<std::shared_ptr<const Texture>> atlases_;
  bool readable_ = false;
};

}  // namespace sweetspot
