#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>

#include "app/host/options.h"
#include "app/host/program.h"
#include "platform/device/gl_window.h"

namespace {

#ifdef SWEETSPOT_DEBUG_BUILD
constexpr bool kDebugBuild = true;
#else
constexpr bool kDebugBuild = false;
#endif

}  // namespace

int main(int argc, char** argv) {
  std::optional<sweetspot::Options> options;
  try {
    options = sweetspot::ParseOptions({argv, argv + argc}, std::cout);
    if (!options) return EXIT_SUCCESS;
    options->debugBuild = kDebugBuild;
    return sweetspot::RunProgram(*options);
  } catch (const sweetspot::NoDisplay& failure) {
    // Only a window needs one.
    const char* hint = options->headless ? "" : "; --headless runs without one";
    std::cerr << "sweetspot: " << failure.what() << hint << '\n';
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << "sweetspot: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
