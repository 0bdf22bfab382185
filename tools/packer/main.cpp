/*
 * Packs the content folder into the package folder named on the command line, and tells the caller
 * by the exit code whether that worked.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "packer/content_fault.h"
#include "packer/pack.h"

int main(int argc, char** argv) {
  using namespace sweetspot;
  constexpr const char* kUsage = "Usage: packer CONTENT_FOLDER PACKAGE_FOLDER\n";
  if (argc == 2 && (argv[1] == std::string_view("--help") || argv[1] == std::string_view("-h"))) {
    fmt::print("Packs the game's content into its application package.\n{}", kUsage);
    return EXIT_SUCCESS;
  }
  if (argc != 3) {
    fmt::print(stderr, kUsage);
    return EXIT_FAILURE;
  }
  try {
    WritePackage(Pack(ContentFolder(argv[1])), argv[2]);
    return EXIT_SUCCESS;
  } catch (const ContentFault& fault) {
    // The fault starts with a path inside the content folder; the prefix makes it a path from
    // where the packer was started. This handler must precede the next, which would catch a
    // ContentFault as well.
    fmt::print(stderr, "{}/{}\n", argv[1], fault.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "packer: {}\n", error.what());
  }
  return EXIT_FAILURE;
}
