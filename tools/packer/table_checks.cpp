/*
 * Lets the game check the tables in tables/ against the package, through callbacks that read a
 * table or look up a load path.
 */
#include "packer/table_checks.h"

#include "packer/content_folder.h"
#include "packer/package.h"

namespace sweetspot {

void CheckTables(const ContentFolder& content, Package& package) {
  AsContentFault([&] {
    // The overload with one argument, which is the game's.
    CheckTables(
        {.tableFolder = "tables",
         .modelFolder = "models",
         .read = [&](const std::string& name) { return content.Read("tables/" + name).text; },
         .has = [&](std::string_view loadPath) { return package.Has(loadPath); },
         .bundle = [&](std::string_view loadPath) { return package.BundleWith(loadPath); }});
  });
}

}  // namespace sweetspot
