#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/host/options.h"
#include "app/host/program.h"

namespace {

#ifdef SWEETSPOT_DEBUG_BUILD
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

}  // namespace

int main(int argc, char** argv) {
  try {
    auto options = sweetspot::ParseOptions({argv, argv + argc}, std::cout);
    if (!options) return EXIT_SUCCESS;
    options->debugBuild = kDebugBuild;
    return sweetspot::RunProgram(*options);
  } catch (const std::exception& failure) {
    std::cerr << "sweetspot: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
