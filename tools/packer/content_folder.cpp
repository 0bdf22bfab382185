/*
 * Finds and reads the text sources below one root folder. Paths go in and come out relative to
 * that root, so that a fault can name a file as the content folder knows it.
 */
#include "packer/content_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "packer/content_fault.h"

namespace sweetspot {

namespace fs = std::filesystem;

bool ContentFolder::Has(std::string_view path) const {
  return fs::is_regular_file(fs::path(root_) / path);
}

ContentFile ContentFolder::Read(std::string_view path) const {
  // `Has` accepts regular files only, so a folder's path is reported as missing too.
  if (!Has(path)) throw ContentFault(path, "", "there is no such file");
  const std::ifstream file(fs::path(root_) / path, std::ios::binary);
  if (!file) throw ContentFault(path, "", "the file cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return {std::string(path), std::move(text).str()};
}

std::vector<std::string> ContentFolder::List(std::string_view folder,
                                             std::string_view suffix) const {
  const fs::path start = fs::path(root_) / folder;
  if (!fs::is_directory(start)) return {};
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(start)) {
    // Relative to the root and not to `folder`, so the result can be passed to `Read` as it is.
    std::string path = entry.path().lexically_relative(root_).generic_string();
    if (entry.is_regular_file() && path.ends_with(suffix)) paths.push_back(std::move(path));
  }
  // Directory iteration has no fixed order; sorting makes the result the same on every machine.
  std::ranges::sort(paths);
  return paths;
}

std::string NameWithin(std::string_view folder, std::string_view path) {
  return fs::path(path).lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace sweetspot
