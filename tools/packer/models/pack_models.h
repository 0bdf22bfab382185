#pragma once

namespace sweetspot {

class ContentFolder;
class Package;

// Turns models/ into a bundle for each template, material and texture, and the built-in materials.
void PackModels(const ContentFolder& content, Package& package);

}  // namespace sweetspot
