#pragma once

#include <string>
#include <string_view>

namespace sweetspot {

// Turns the logical name of a resource into the name of its file. The floor above provides it to
// the Runtime.
class IFileNameMap {
 public:
  virtual ~IFileNameMap() = default;
  virtual std::string GetMD5Filename(std::string_view path) = 0;
};

// Asks the Runtime's map. Without one, every name stands for itself.
std::string MapFileName(std::string_view path);

}  // namespace sweetspot
