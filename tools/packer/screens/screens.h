#pragma once

#include <string>
#include <vector>

#include "packer/content_folder.h"
#include "packer/package.h"
#include "platform/core/bitmap.h"

// The steps for the UI. docs/content/screens.md has the formats.
namespace sweetspot {

struct CompiledScreens {
  std::string descriptor;
  std::vector<Bitmap> atlases;
};

// Compiles ui/`name`/. It tries every component out in a Runtime of its own, so none may exist.
CompiledScreens CompileScreens(const ContentFolder& content, const std::string& name);

// ui/Common/ becomes FUI/Common_fui.bytes and FUI/Common_atlas0.png.
void PackScreens(const ContentFolder& content, Package& package);
// The system's files that fonts.json names become the files of Fonts/.
void PackFonts(const ContentFolder& content, Package& package);

}  // namespace sweetspot
