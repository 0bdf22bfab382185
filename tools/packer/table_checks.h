#pragma once

#include <string>

#include "game/table_checks.h"
#include "packer/content_fault.h"

namespace sweetspot {

class ContentFolder;
class Package;

// Runs one of the game's table checks and hands on its fault as one of content/.
template <class Check>
auto AsContentFault(Check check) {
  try {
    return check();
  } catch (const TableFault& fault) {
    throw ContentFault(fault.File(), fault.Place(), fault.Problem());
  }
}

// The game's own checks of its tables, on tables/ and the package so far. It runs after the steps
// that add models and sounds.
void CheckTables(const ContentFolder& content, Package& package);

}  // namespace sweetspot
