#pragma once

namespace sweetspot {

class ContentFolder;
class Package;

// Reads the tables as the game will and refuses what would break it: a cell that names a missing
// row, model or sound, a route that cannot be flown, a value that the rules cannot work with. It
// runs after the steps that add models and sounds, in a Runtime of its own.
void CheckTables(const ContentFolder& content, Package& package);

}  // namespace sweetspot
