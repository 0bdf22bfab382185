/*
 * Turns the command line into options and runs the program on them; a std::exception on the way is
 * reported and gives a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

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
  // Kept outside the try for the handler: a parse that throws leaves it empty, and no window is
  // then assumed.
  std::optional<sweetspot::Options> options;
  try {
    options = sweetspot::ParseOptions({argv, argv + argc}, std::cout);
    if (!options) return EXIT_SUCCESS;
    options->debugBuild = kDebugBuild;
    return sweetspot::RunProgram(*options);
  } catch (const std::exception& failure) {
    sweetspot::ReportFault(failure, options && !options->headless);
    return EXIT_FAILURE;
  }
}
