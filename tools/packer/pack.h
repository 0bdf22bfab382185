#pragma once

#include "packer/content_folder.h"
#include "packer/package.h"

namespace sweetspot {

// Runs every step of the packer. The first fault in the content throws a ContentFault.
PackageFiles Pack(const ContentFolder& content);

}  // namespace sweetspot
