#pragma once

#include "packer/content_folder.h"
#include "packer/package.h"

// The steps for texts that are checked and then packed as they stand.
namespace sweetspot {

// app_configs.ini becomes the built-in resource "AppConfigs".
void PackAppConfigs(const ContentFolder& content, Package& package);
void PackVersion(const ContentFolder& content, Package& package);
// tables/ball.k becomes Setting/ball.k.
void PackTables(const ContentFolder& content, Package& package);

}  // namespace sweetspot
