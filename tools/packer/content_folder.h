#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sweetspot {

// One file of content/, read whole.
struct ContentFile {
  // From the content folder, with "/" between folders: "tables/ball.k". Faults name this.
  std::string path;
  std::string text;
};

// The folder of text sources. All paths are relative to it.
class ContentFolder {
 public:
  explicit ContentFolder(std::string root) : root_(std::move(root)) {}

  bool Has(std::string_view path) const;
  // A missing file is a ContentFault.
  ContentFile Read(std::string_view path) const;
  // The paths of the files in `folder` and below that end in `suffix`, sorted. A missing folder
  // holds none.
  std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;

 private:
  std::string root_;
};

// What a listed path is called inside its folder: "models/Role/Kid.json" in "models" is "Role/Kid".
std::string NameWithin(std::string_view folder, std::string_view path);

}  // namespace sweetspot
